#pragma once

/// The part that a computer-driven combatant plays in a battle. The value is also the index of its tree in
/// `SetAI::AI`.
enum class AIType { Standard, Invader, Patrol, Defender, Convoy, ConvoyDefence, Ambush, Endless, Boss };
