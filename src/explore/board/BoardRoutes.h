#pragma once

struct BoardPlan;

/// Gives the cells of a freshly read plan their exits and their way back, and the doors their way of being walked
/// through. Refuses a board on which a pawn could be stranded.
void LayRoutes(BoardPlan& plan);
