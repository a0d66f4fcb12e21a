#pragma once
// The questions every rule asks of the saved progress: a condition done, an item
// got or used, the second playthrough on. Each reads the tables afresh, so two
// askers never disagree; a completion is saved at once.
namespace Records {

bool done(int condition);
bool got(int item);
bool used(int item);
// Marked and saved at once.
void complete(int condition);
// The game was cleared once; the second playthrough is on.
bool isSecondPlaythrough();
// The second playthrough's twin of an item or step once the game is cleared,
// else the first playthrough's.
int twin(int first, int second);
// A step still to do in this playthrough: the first playthrough's condition not
// done, or the game cleared and the second playthrough's not done.
bool toDo(int first, int again);

}  // namespace Records
