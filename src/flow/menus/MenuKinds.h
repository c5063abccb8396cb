#pragma once

// The kinds that menus, their effects and message windows are told apart by.
namespace Taldorin::UI {

/// What is applied to a menu: closed, covered by another that closed it, or open.
enum class MenuState { Close, Disable, Open };

/// The kind of message that a message window serves.
enum class MessageType { Default, Error, Warning, RateMe, Okay, ConfirmPurchase, YesNo };

/// What an effect does to its own object as it begins or ends.
enum class ActiveState { None, Disable, Enable };

/// Whether an effect's coordinate is a local or a world position.
enum class CoordinateType { Local, World };

}
