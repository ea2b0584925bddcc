/*
 * Classifies billed lines by kind and sorts them into the named orders, next to small text
 * helpers. A sort turns the chosen order into a list of fields, reads every line's fields into one
 * flat array of keys, and lets the key sorter work out the order that is then applied to the
 * lines. Nothing is kept between calls; the only thing changed is the vector passed to ordena().
 */
#include "billing/TabelasFaturamento.h"

#include "billing/OrdemPorChaves.h"
#include "core/GeralTextos.h"

#include <algorithm>

namespace Faturamento {

QString chaveColacao(const QString& s)
{
    return Geral::ChaveColacao(s);
}

int comparaTexto(const QString& a, const QString& b)
{
    return Geral::ComparaTexto(a, b);
}

QString cortaTexto(const QString& texto, int largura)
{
    return texto.size() > largura ? texto.left(largura) : texto;
}

GrupoTipo grupoDoTipo(const QString& t)
{
    // The kind must match exactly, accents and case included, unlike the collated sorts. Unknown
    // texts and Tipo::Servicos end in Outro.
    if (t == Tipo::ExamesClinicos || t == Tipo::AvaliacaoClinica || t == Tipo::Atestado || t == Tipo::Homologacao
        || t == Tipo::Pne || t == Tipo::Assessoria || t == Tipo::Apr)
        return GrupoTipo::Clinico;
    if (t == Tipo::Complementares)
        return GrupoTipo::Complementar;
    if (t == Tipo::Esporadicos || t == Tipo::Repetidos)
        return GrupoTipo::Esporadico;
    return GrupoTipo::Outro;
}

namespace {

// One field of a sort order, read from a line as the key of its type.
struct Campo {
    // Exactly one of the three pointers is set; the helpers below see to that.
    QString LinhaFatura::*texto = nullptr;
    int LinhaFatura::*inteiro = nullptr;
    QDate LinhaFatura::*data = nullptr;
    detail::ChaveOrdem de(const LinhaFatura& l) const
    {
        if (texto)
            return detail::ChaveOrdem::de(l.*texto);
        if (inteiro)
            return detail::ChaveOrdem::de(qint64(l.*inteiro));
        // Reached when the other two are null, so data must be set here.
        return detail::ChaveOrdem::de(l.*data);
    }
};

Campo texto(QString LinhaFatura::*m)
{
    return { m, nullptr, nullptr };
}
Campo inteiro(int LinhaFatura::*m)
{
    return { nullptr, m, nullptr };
}
Campo data(QDate LinhaFatura::*m)
{
    return { nullptr, nullptr, m };
}

std::vector<Campo> camposDa(OrdemTemp o)
{
    using L = LinhaFatura;
    // The first field weighs most. A new order needs a case here, or it would sort by no field.
    switch (o) {
    case OrdemTemp::Index1:
        return { texto(&L::NOME_CLIENTE), texto(&L::TIPO_PROC), texto(&L::DESC_EXAME), texto(&L::NOME_EMP) };
    case OrdemTemp::Index2:
        return { texto(&L::NOME_CLIENTE), texto(&L::NOME_EMP), texto(&L::DESC_EXAME), data(&L::DATA_REALIZACAO) };
    case OrdemTemp::Index3:
        return { inteiro(&L::NumeroGuia), texto(&L::Convenio), texto(&L::NOME_CLIENTE), texto(&L::TIPO_PROC),
            texto(&L::DESC_EXAME), texto(&L::NOME_EMP) };
    case OrdemTemp::Index4:
        return { inteiro(&L::NumeroGuia), texto(&L::Convenio), texto(&L::NOME_EMP), texto(&L::DESC_EXAME),
            data(&L::DATA_REALIZACAO) };
    case OrdemTemp::Index5:
        return { inteiro(&L::ID_CLIENTE), texto(&L::TIPO_PROC), texto(&L::DESC_EXAME), texto(&L::NOME_EMP) };
    case OrdemTemp::Index6:
        return { texto(&L::NOME_CLIENTE), texto(&L::DESC_SETOR), texto(&L::NOME_EMP), texto(&L::DESC_EXAME),
            data(&L::DATA_REALIZACAO) };
    }
    return {};
}

} // namespace

void ordena(std::vector<LinhaFatura>& linhas, OrdemTemp ordem)
{
    const std::vector<Campo> campos = camposDa(ordem);
    std::vector<detail::ChaveOrdem> chaves;
    chaves.reserve(linhas.size() * campos.size());
    for (const LinhaFatura& l : linhas)
        for (const Campo& c : campos)
            chaves.push_back(c.de(l));
    detail::aplicaOrdem(linhas, detail::ordemPorChaves(chaves, linhas.size(), campos.size()));
}

} // namespace Faturamento
