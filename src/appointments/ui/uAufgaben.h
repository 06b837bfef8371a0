#pragma once

class TNV_List;

// Fills a list with the planner's tasks in their order: "task (id)" each, done tasks as well.
void fuelleAufgaben(TNV_List* lst);
