"""SPYDATA.DAT records for the tests of ZOSPY: packed as the spy generator writes them (154
bytes, little-endian), and databases that ZODOOR SPYDATA writes for the sample and synthetic
leagues."""
import os
import shutil
import struct
import subprocess

from termharness import SOURCE_DIR, program, run

# The record: two 32-byte names, morale, five counts, four doubles, five figures and two counts
# of ten-thousandths.
LAYOUT = struct.Struct("<32s32sh5i4d5i2q")
assert LAYOUT.size == 154
FIELDS = ["bbs", "empire", "morale", "regions", "troopers", "jets", "missile_bases", "tanks",
          "defense_strength", "attack_strength", "commanders_required", "carriers_required",
          "net_worth", "actual_net_worth", "possible_agents", "max_attack_points",
          "min_attack_points", "recommended_attack_points", "diff"]
NO_ENV = {"ZODOOR_NO_PAUSE": "1", "LANG": "C", "LC_ALL": "C"}


def record(bbs=b"Test BBS", empire=b"Test Empire", morale=80, regions=100, troopers=5000,
           jets=1000, missile_bases=200, tanks=300, net_worth=100000, actual_net_worth=50000,
           possible_agents=10, max_attack_points=9000, min_attack_points=8000,
           recommended=81234567, diff=1185, **doubles):
    """The bytes of one record that the generator could have written; the doubles follow from
    the counts unless given."""
    values = dict(
        defense_strength=float(troopers + 2 * missile_bases + 4 * tanks),
        attack_strength=float(troopers + 2 * jets + 4 * tanks),
        commanders_required=troopers / 50, carriers_required=jets / 100)
    values.update(doubles)
    return LAYOUT.pack(bbs[:32].ljust(32), empire[:32].ljust(32), morale, regions, troopers,
                       jets, missile_bases, tanks, values["defense_strength"],
                       values["attack_strength"], values["commanders_required"],
                       values["carriers_required"], net_worth, actual_net_worth, possible_agents,
                       max_attack_points, min_attack_points, recommended, diff)


def unpack(data):
    """Every record of data as a dict of its fields (names with their blank fill)."""
    return [dict(zip(FIELDS, LAYOUT.unpack_from(data, at)))
            for at in range(0, len(data) - len(data) % LAYOUT.size, LAYOUT.size)]


def spydata(league_dir):
    """Runs ZODOOR SPYDATA in league_dir; the path of the SPYDATA.DAT it wrote."""
    result = run([program("zodoor"), "SPYDATA"], league_dir, env=NO_ENV, timeout=120)
    assert result.returncode == 0, result.stdout
    return os.path.join(league_dir, "SPYDATA.DAT")


def sample_league(work):
    """A copy of the bundled league in work, with its spy database written."""
    league = os.path.join(work, "sample")
    shutil.copytree(os.path.join(SOURCE_DIR, "sample", "league"), league)
    return spydata(league)


def synthetic_league(work, name, options):
    """A synthetic league written by mkleague of this machine's build, with its spy database."""
    league = os.path.join(work, name)
    subprocess.run([program("mkleague"), league, *options], check=True, stdout=subprocess.DEVNULL,
                   timeout=120)
    return spydata(league)
