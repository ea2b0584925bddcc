#pragma once
// Registers the PGR screens and their openers.
void registraTelasPGR();
