#pragma once
// A postcode service for tests: one address for 01001000 ("PRAÇA DA SÉ",
// district "SÉ", São Paulo/SP), none for any other postcode. Installed in
// place of the program's one service for its lifetime.

#include "core/Enderecos.h"
#include "core/GeralTextos.h"
#include "platform/net/CepService.h"

#include <memory>

namespace zktest {

class CepTeste : public zk::net::CepService {
public:
    QList<zk::net::Endereco> busca(const QString& cep) override
    {
        ++pedidos;
        if (Geral::soNumeros(cep) != QStringLiteral("01001000"))
            return {};
        return { { QStringLiteral("01001000"), QStringLiteral("PRAÇA"), QStringLiteral("DA SÉ"), QString(),
            QStringLiteral("SÉ"), QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("3550308") } };
    }
    int pedidos = 0;
};

// Puts a CepTeste in place of the program's service and the previous one
// back at the end of the scope.
class CepTesteGuard {
public:
    CepTesteGuard()
    {
        auto s = std::make_unique<CepTeste>();
        m_servico = s.get();
        m_anterior = Enderecos::usaServico(std::move(s));
    }
    ~CepTesteGuard() { Enderecos::usaServico(std::move(m_anterior)); }
    CepTesteGuard(const CepTesteGuard&) = delete;
    CepTesteGuard& operator=(const CepTesteGuard&) = delete;
    CepTeste* operator->() const { return m_servico; }

private:
    CepTeste* m_servico = nullptr;
    std::unique_ptr<zk::net::CepService> m_anterior;
};

} // namespace zktest
