#pragma once
// The wait window over Qt Widgets: the presenter of Geral::Aguarde that the
// program installs at start (Geral::instalaApresentadorEspera).

#include "core/Aguarde.h"

#include <memory>

namespace Geral {

// Created once, kept for the run.
std::unique_ptr<ApresentadorEspera> criaJanelaEspera();

} // namespace Geral
