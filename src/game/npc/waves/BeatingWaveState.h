#pragma once

namespace Game::NPCsWave {

/// How an attack wave stands. Before the first wave it reads Process.
enum class BeatingWaveState { Process, Finish, Failed };

}  // namespace Game::NPCsWave
