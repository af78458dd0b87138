#pragma once
// The composition views, each started with its item in a ViewParams hand-over record: VIEWBAS
// a básico's ingredients (F1 prints the page shown), VIEWSUP a superbásico's ingredients and
// básicos, VIEWREC a recipe's three sections; F9 opens the view of a básico or superbásico line.

namespace costos {

struct Program;

void runViewBas(Program& p);
void runViewSup(Program& p);
void runViewRec(Program& p);

}  // namespace costos
