#pragma once
// The controls windows are built from (namespace rt):
//   Label, TextBox, CommandButton, Frame, Image         controls_basic.h
//   OptionButton, CheckBox, ComboBox, ListBox           controls_choice.h
//   Timer, Slider, ProgressBar, StatusBar               controls_misc.h
//   Line, Shape                                         controls_paint.h
//   ControlArray<T>                                     controls_array.h
//   PlaceControl<C>, PlaceTransparentLabel              controls_place.h
//
// Geometry is in twips relative to the container; events are rt::Event members
// (`Combo7->Change.connect(this, [this] { Combo7_Change(); });`) raised synchronously and
// nested, never queued.

#include "common/controls_array.h"
#include "common/controls_basic.h"
#include "common/controls_choice.h"
#include "common/controls_keys.h"
#include "common/controls_misc.h"
#include "common/controls_paint.h"
#include "common/controls_place.h"
