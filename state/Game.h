// The whole game, made once at start-up and passed by reference: its state, the car table, the
// picture pages, the raw-member buffers, the emulated PC and the input adapter it waits on.
#pragma once

#include <filesystem>
#include <utility>

#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Pc.h"
#include "platform/input/InputAdapter.h"
#include "resources/Archive.h"
#include "resources/Buffers.h"
#include "state/CarRecord.h"
#include "state/GameState.h"
#include "state/Stage.h"

namespace state {

struct PicturePages {
  platform::Image BackBuffer{};  // race composition; intro page; dashboard picture's first home
  platform::Image PcxScratch{};  // a picture member's bytes as loaded
  platform::Image IntroPage{};
  platform::Image TexturePage{};  // the circuit's road texture and panorama
  platform::Image SpritePage{};   // the circuit's sprite sheet
};

struct Game {
  // `dataPath` is the archive to open ("Data.Dat"); messages name it as given.
  explicit Game(platform::Backend& backend, std::filesystem::path dataPath = "Data.Dat")
      : Input(backend, Pc), Pc(Input), DataPath(std::move(dataPath)) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::input::InputAdapter Input;  // between `backend` and the PC
  platform::Pc Pc;
  std::filesystem::path DataPath;
  resources::Archive Archive;
  GameState State{};
  CarTable Cars{};
  PicturePages Pages{};
  resources::TrackProfile TrackProfile{};
  resources::MinimapPath MinimapPath{};
  resources::FontBuffer FontBuffer{};
  Stage CurrentStage = Stage::Intro;  // for state dumps
};

}  // namespace state
