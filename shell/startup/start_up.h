#pragma once

#include <initializer_list>

namespace Orbkit {
class ISaveable;
}

/// The steps that the start-up scene shares with a level that is started by itself.
namespace Qelta::Game::StartUp {

/// Registers the saveables, in this order, and hands each its record.
void LoadSave(std::initializer_list<Orbkit::ISaveable*> saveables);
void RegisterBoosters();

}  // namespace Qelta::Game::StartUp
