#pragma once
// The commands of a drive script, each checked when the script is read (its name, its arguments, the types and
// members it names) so that a bad line is found before play begins.
//
//   scene NAME              loads a scene file by name: the frame that loads it, then its first frame
//   wait S                  runs S seconds of real time
//   skip MINUTES            moves the wall clock on
//   key NAME                presses and releases a key (F, Space, Escape, Left), then runs a frame
//   pad NAME                presses and releases a gamepad button (A, Start, DPadLeft), then runs a frame
//   type TEXT               types text, then runs a frame
//   tap X Y                 touches and lets go, in fractions of the screen from its top left: two frames
//   click PATH              taps an interface control at the middle of where it shows (PATH as GameObject::Find
//                           takes it): two frames; fails when it is missing, inactive, of no size, hidden, masked
//                           out, off the screen or covered by another graphic that takes pointers
//   swipe X Y X Y           touches, drags from the first point to the second and lets go: six frames
//   monkey S                plays S seconds of random taps, keys, resizes and losses of focus
//   spawn TEMPLATE X Y      puts an instance of a template on the board's cell (X, Y), then runs a frame
//   autoplay RATE S         plays by the keys as a sensible player would, RATE hops a second, items included,
//                           until S seconds pass or the hero dies; prints "distance D points P" (and "died")
//   set PATH VALUE          sets a member (PATH is [OBJECT:]Type.member[.part]); VALUE is the rest of the line,
//                           as content writes it: [0, 90, 0]
//   call PATH [VALUE]       runs an action (PATH is [OBJECT:]Type.Action)
//   print PATH              writes the member's value alone on a line of standard output
//   expect TEST             fails unless the test holds now: Type.member OP VALUE, scene NAME, text TEXT (a text
//                           that the interface shows holds it) or log TEXT
//   until TEST [within S]   runs frames until the test holds, failing after S seconds (30 by default)
//   shot FILE.png           draws the frame as the game would (every camera, then the interface) at the screen's
//                           size and saves it; a relative FILE is from the current folder, its folders are made
//   tree                    prints the object tree
//   record FILE.wav         records the mix from here on into a 16-bit stereo wav file at the engine's rate; the
//                           file is complete when the script ends or the next record begins

#include <functional>
#include <vector>

#include "script.h"

class Driver;

struct Command {
    int line = 0;
    std::function<void(Driver&)> run;
};

/// The commands of the lines; a line that cannot run is a problem, and is left out.
std::vector<Command> CompileScript(const std::vector<ScriptLine>& lines, std::vector<ScriptProblem>& problems);
