// The three bulletin generators as the batch modes call them.
#pragma once

namespace bulletins {

// ROUTEINFO: ROUTES.ASC and ROUTES.ANS from ROUTES.LST.
void runRouteBulletin();
// BULL: ZODOOR.ASC then ZODOOR.ANS from the node list and the player standings.
void runLeagueBulletins();
// SPYDATA: SPYDATA.ASC, SPYDATA.ANS and SPYDATA.DAT from the spy report file; false when a
// configuration error (reported on the console) stopped it, after which the mode shows no
// closing lines.
bool runSpyGenerator();

}  // namespace bulletins
