#include "run/pieces/chest.h"

void Chest::Created() {}

void Chest::Destroyed() {}
