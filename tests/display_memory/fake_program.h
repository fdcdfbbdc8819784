// A tiny program loop on the chosen display, standing in for the editor in tests of the
// scripted user: it shows typed text, counts 200 ms ticks and asks a question box on F3.
#pragma once

namespace fake_program {

// Exit codes besides the box answers (MBID_YES, MBID_NO).
inline constexpr int kHungUp = 40;
inline constexpr int kShutDown = 41;

// The screen: row 0 the title, row 1 "Text: " and what was typed or pasted, row 2
// "Ticks: n", row 3 "Größe: cols x rows" after a resize. F3 opens a box titled
// "Editor beenden" with the text "Datei vor dem Verlassen sichern?" and the buttons
// "Ja", "Nein", "Abbruch" (mnemonics j, n; Esc cancels); the answer Ja or Nein ends the
// program with that MBID_ value. F5 shows the busy pointer and takes it back.
int main(int argc, char** argv);

// Like main, but never ends on its own input: it ignores hang-ups, shutdowns and answers.
int stubborn_main(int argc, char** argv);

}  // namespace fake_program
