#pragma once

namespace Game::Traffic {

/// How the police regard the player; negative when he is wanted.
float PoliceRelation();
/// The wanted level for a relation, whatever its sign.
int StarsFor(float relation);

}  // namespace Game::Traffic
