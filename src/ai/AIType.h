#pragma once

/// The kinds of behaviour that a computer-driven combatant can be given, which choose its tree.
enum class AIType { Standard, Invader, Patrol, Defender, Convoy, ConvoyDefence, Ambush, Endless, Boss };
