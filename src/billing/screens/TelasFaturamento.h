#pragma once
// Registers the billing screens in the opener registry (the shell calls it
// at start-up): the type chooser, the billing screen, the client selection
// and the per-record price override with its opener.

void registraTelasFaturamento();
