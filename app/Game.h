// The whole game, made once at start-up and passed by reference: its state, the car table, the
// picture pages, the raw-member buffers and the emulated PC.
#pragma once

#include "app/GameState.h"
#include "app/Stage.h"
#include "platform/Backend.h"
#include "platform/Image.h"
#include "platform/Pc.h"
#include "resources/Buffers.h"
#include "sim/CarRecord.h"

namespace app {

struct PicturePages {
  platform::Image BackBuffer{};  // race composition; intro page; dashboard picture's first home
  platform::Image PcxScratch{};  // a picture member's bytes as loaded
  platform::Image IntroPage{};
  platform::Image TexturePage{};  // the circuit's road texture and panorama
  platform::Image SpritePage{};   // the circuit's sprite sheet
};

struct Game {
  explicit Game(platform::Backend& backend) : Pc(backend) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  platform::Pc Pc;
  GameState State{};
  sim::CarTable Cars{};
  PicturePages Pages{};
  resources::TrackProfile TrackProfile{};
  resources::MinimapPath MinimapPath{};
  resources::FontBuffer FontBuffer{};
  Stage CurrentStage = Stage::Intro;  // for state dumps
};

}  // namespace app
