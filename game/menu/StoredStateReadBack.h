#pragma once
// Where the data folder lives in memory (the browser's), lasting storage can refuse a copy
// after the game took a write as done. The front end then puts the folder back to what is
// stored and calls this: the stores and the menu read it again, so nothing that was not kept
// stays given, and the player is told.
namespace trundlo {

void ReadStoredStateAgain();

}  // namespace trundlo
