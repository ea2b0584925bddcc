#pragma once
// Registers the occupational catalogues' screens with the opener registry
// (Telas::registra) under their form names; the shell calls it once at
// start-up, after TDMBase exists. Their openers stay where the main window
// keeps the plain ones until they need more.

void registraTelasCatalogos();
