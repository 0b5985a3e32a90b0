// What the first scene of any edition does.
#pragma once

namespace vorby::app {

/// Makes what lasts for the whole run, unless it exists: the save object, the pop-ups and the music.
void StartServices();

/// Goes through the Loading scene to this edition's first menu.
void LoadVorby();

}  // namespace vorby::app
