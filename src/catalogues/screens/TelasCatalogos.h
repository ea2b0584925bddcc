#pragma once
// The occupational catalogues' screens in the opener registry, and the
// openers of those the main window opens. Called once by the shell at start.

void registraTelasCatalogos();
void registraAberturasCatalogos();
