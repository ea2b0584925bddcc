#pragma once
// Print contexts built in memory for the tests of the report variables: the
// column setter, UTF-8 text, the periodic record both resolvers' tests start
// from, and their tables of cases.

#include "printing/ContextoImpressao.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace zktest::impressao {

inline QString u(const char* t)
{
    return QString::fromUtf8(t);
}

inline void poe(ImpressaoFicha::Linha& l, const char* coluna, const QVariant& v)
{
    l.insert(QString::fromLatin1(coluna), v);
}

// Record 42, periodic, of 5 March 2024 (return 5 March 2025, in São Paulo),
// of João da Silva (born 6 March 1980, CPF and RG) of the registered client
// 10, Alfa Metalúrgica; the walk-in client's name and the ASO's print type
// of the general parameters.
inline ImpressaoFicha::Contexto contextoPeriodico()
{
    ImpressaoFicha::Contexto c;
    c.idFicha = 42;
    poe(c.ficha, "ID_CLIENTE", 10);
    poe(c.ficha, "TIPO_EXAME", u("1"));
    poe(c.ficha, "DATA_EXAME", QDate(2024, 3, 5));
    poe(c.ficha, "DATA_RETORNO", QDate(2025, 3, 5));
    poe(c.ficha, "LOCAL", u("SÃO PAULO"));
    poe(c.empregado, "ID_CLIENTE", 10);
    poe(c.empregado, "NOME", u("JOÃO DA SILVA"));
    poe(c.empregado, "DATA_NASCIMENTO", QDate(1980, 3, 6));
    poe(c.empregado, "SEXO", u("M"));
    poe(c.empregado, "CPF", u("12345678909"));
    poe(c.empregado, "RG", u("123456789"));
    poe(c.empregado, "RG_ORGAO_EXPEDIDOR", u("SSP"));
    poe(c.empregado, "RG_ESTADO", u("SP"));
    poe(c.cliente, "ID_CLIENTE", 10);
    poe(c.cliente, "RAZAO_SOCIAL", u("ALFA METALÚRGICA LTDA"));
    poe(c.cliente, "CNPJ_CPF", u("11222333000181"));
    poe(c.cliente, "ENDERECO", u("AV. BRASIL, 500"));
    poe(c.cliente, "BAIRRO", u("JARDIM"));
    poe(c.parametrosGerais, "NOME_CLIENTE_SEM_CONTRATO", u("PARTICULAR"));
    poe(c.parametrosGerais, "ASO_TIPO_IMPRESSAO", u("1"));
    c.editor.tipoExameFicha = u("PERIÓDICO");
    return c;
}

// One case of a table of variables: what it is, how it changes the context,
// the variable's name and the answer expected.
struct CasoVariavel {
    const char* oQue;
    std::function<void(ImpressaoFicha::Contexto&)> prepara;
    const char* nome;
    QString esperado;
};

// Each case over a fresh context from `base`, read through `resposta`.
inline void confereCasos(const std::vector<CasoVariavel>& casos, const std::function<ImpressaoFicha::Contexto()>& base,
    const std::function<QString(const ImpressaoFicha::Contexto&, const QString&)>& resposta)
{
    for (const CasoVariavel& k : casos) {
        ImpressaoFicha::Contexto c = base();
        if (k.prepara)
            k.prepara(c);
        EXPECT_EQ(resposta(c, u(k.nome)).toStdString(), k.esperado.toStdString()) << k.oQue << " / " << k.nome;
    }
}

} // namespace zktest::impressao
