#pragma once
// The service registry: routines that a later subsystem supplies to an
// earlier one (the eSocial event builders called by the medical record's
// save, the eSocial configuration check asked by the PCMSO screen, ...).
// The later subsystem registers its routine under a fixed name at start-up
// (the shell calls every registration); the caller asks for it by name and
// signature and decides what to do when nothing is registered, so an earlier
// library never links a later one. Names are "Unit.Routine", as
// "Esocial.ChecaRespRegAmb_DtIniCondicoes".

#include <QString>

#include <any>
#include <functional>

namespace Servicos {

namespace detalhe {
void guarda(const QString& nome, std::any servico);
const std::any* procura(const QString& nome);
} // namespace detalhe

// Registers (or replaces) the routine `nome`.
template <typename Assinatura>
void registra(const QString& nome, std::function<Assinatura> rotina)
{
    detalhe::guarda(nome, std::any(std::move(rotina)));
}

// The routine registered under `nome` with this signature; empty when none is
// registered, or when it was registered with another signature.
template <typename Assinatura>
std::function<Assinatura> servico(const QString& nome)
{
    const std::any* a = detalhe::procura(nome);
    if (!a)
        return {};
    if (const auto* f = std::any_cast<std::function<Assinatura>>(a))
        return *f;
    return {};
}

bool registrado(const QString& nome);
// Removes `nome` (or, with an empty name, every routine): for tests.
void remove(const QString& nome = QString());

} // namespace Servicos
