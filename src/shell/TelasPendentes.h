#pragma once
// The openers of the screens whose subsystem is not built yet (catalogues,
// programmes, reports, scheduling, finance, maintenance tools), registered
// with the opener registry (Telas::registraAbridor) so the menus already
// check what those screens need. When a subsystem arrives, its openers move
// to its own registration unit. The shell calls it once at start-up.

namespace Inicializacao {
void registraAberturasPendentes();
}
