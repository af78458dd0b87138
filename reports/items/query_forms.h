#pragma once
// The query forms: a range of básicos and a group, or a range of ingredients of the three kinds
// and a selection group, handed over to a list program that shows and prints them; then the form
// asks again, until Esc at "Desde". The nine forms are two forms, each with a title and a list
// program per row of its table.
namespace costos {

struct Program;

void runQBasAnl(Program& p);
void runQBasSum(Program& p);
void runQBasIng(Program& p);
void runQBasFrm(Program& p);
void runQBasCat(Program& p);

void runQIngNam(Program& p);
void runQIngNum(Program& p);
void runQPricReq(Program& p);
void runQIngCat(Program& p);

}  // namespace costos
