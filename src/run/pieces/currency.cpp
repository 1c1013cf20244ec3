#include "run/pieces/currency.h"

void Currency::Created() {}
