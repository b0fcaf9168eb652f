"""Runs the Windows build's programs under wine as a Windows sysop or BBS would: Windows paths
for the sysop's files, and bbshost, which hands the door a caller's socket as a BBS does."""
import os
import socket
import time

import termharness
from termharness import BUILD_DIR, Terminal, program

# The programs run under wine, the build's emulator (termharness.EMULATOR); the tests' wine
# prefix and server come from the environment (scripts/wine-env.sh).
# A BBS takes a moment longer to start its door under wine than natively.
START_SECONDS = 20


def exe(name):
    """Path of a program of the Windows build, e.g. exe('zodoor'); the command that runs it
    under wine is program('zodoor.exe')."""
    return os.path.abspath(os.path.join(BUILD_DIR, name + ".exe"))


def windows_path(path, upper=False):
    """A path of this machine as Windows programs under wine name it (drive Z: is /), in upper
    case when upper is set, as a sysop may write it (wine finds names in any letter case)."""
    text = "Z:" + os.path.abspath(path).replace("/", "\\")
    return text.upper() if upper else text


def run(name, args, cwd, env=None, input=None, timeout=60):
    """Runs a program of the Windows build to its end; the CompletedProcess."""
    return termharness.run([program(name + ".exe")] + list(args), cwd, env=env, input=input,
                           timeout=timeout)


def socket_visit(door_dir, drop_template, args, env=None, work_dir=None, door="zodoor",
                 encoding="cp437", plain_socket=False, drop_name="DOOR32.SYS"):
    """A door visit as a Windows BBS starts one: bbshost listens on 127.0.0.1, this test calls
    in, and the door gets DOOR32.SYS (drop_template with {socket} filled in) and the caller's
    socket handle. The Terminal talks over the caller's end; its proc is bbshost, whose exit
    code is the door's. plain_socket makes the host's sockets without the overlapped flag;
    drop_name is the drop file's name in the door directory."""
    if plain_socket:
        env = dict(env or {}, BBSHOST_SOCKET="plain")
    work_dir = work_dir or door_dir
    template = os.path.join(work_dir, "door32.template")
    with open(template, "w", newline="") as f:
        f.write(drop_template)
    port_file = os.path.join(work_dir, "bbshost.port")
    if os.path.exists(port_file):
        os.remove(port_file)
    caller = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    argv = [program("bbshost.exe"), windows_path(port_file), windows_path(door_dir),
            windows_path(template), windows_path(os.path.join(door_dir, drop_name)),
            windows_path(exe(door))] + list(args)
    terminal = Terminal(argv, env=env, mode="socket", caller_socket=caller, encoding=encoding)
    deadline = time.monotonic() + START_SECONDS
    while not os.path.exists(port_file):
        if terminal.proc.poll() is not None or time.monotonic() > deadline:
            terminal.close()
            raise AssertionError("bbshost did not listen (exit %s)" % terminal.proc.returncode)
        time.sleep(0.02)
    with open(port_file) as f:
        caller.connect(("127.0.0.1", int(f.read())))
    return terminal


def door_process(door_dir, door="zodoor"):
    """The process id of the door running under wine (the Windows program's own process) in
    door_dir: other tests run the same program at the same time, each in a folder of its own."""
    wanted = os.path.realpath(door_dir)
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                words = f.read().split(b"\0")
            folder = os.path.realpath(os.readlink("/proc/%s/cwd" % entry))
        except OSError:
            continue
        if folder == wanted and any(
                w.lower().endswith(b"\\" + door.encode() + b".exe") for w in words[:2]):
            return int(entry)
    return None
