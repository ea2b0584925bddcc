/*
 * Writes a client with its sector and function through the shared builders, and prepares the
 * employee row that a test hands on to the code it checks. The codes held in Cliente tie the two
 * together: makeClient derives them and makeEmployee copies them into the row, so makeClient comes
 * first.
 */
#pragma once
// Small builders of the employee tests over the shared ones: a client with
// a sector and a function, medical records, and a valid employee row.

#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "support/Construtores.h"

#include <QDateTime>
#include <QVariantMap>

namespace zktest::empregados {

using zk::data::Sql::exec;

inline constexpr const char* kCPF = "52998224725"; // valid
inline constexpr const char* kCPF2 = "11144477735"; // valid
inline constexpr const char* kPIS = "12056412545"; // valid

struct Cliente {
    int id = 0;
    int setor = 0;
    int funcao = 0;
};

inline Cliente makeClient(
    zk::data::Connection& c, int id, const QString& nome, int coordenacao = 0, int gerarEsocial = 0)
{
    zk::data::Transaction t(c);
    // The prefix is needed: inside this namespace the bare name finds the function being defined
    // here.
    zktest::makeClient(c,
        { { QStringLiteral("ID_CLIENTE"), id }, { QStringLiteral("RAZAO_SOCIAL"), nome },
            { QStringLiteral("CNPJ_CPF"), QStringLiteral("11222333000181") },
            { QStringLiteral("COORDENACAO_TIPO"), coordenacao },
            { QStringLiteral("GERAR_EVENTOS_DO_ESOCIAL"), gerarEsocial } });
    // Both codes come from the client id, so two clients never share one: 17 gives 171 and 172, 18
    // gives 181 and 182.
    Cliente r { id, id * 10 + 1, id * 10 + 2 };
    zktest::makeSector(c, id,
        { { QStringLiteral("CODIGO"), r.setor }, { QStringLiteral("DESCRICAO"), QStringLiteral("ADMINISTRAÇÃO") } });
    zktest::makeFunction(
        c, id, { { QStringLiteral("CODIGO"), r.funcao }, { QStringLiteral("DESCRICAO"), QStringLiteral("AUXILIAR") } });
    t.commit();
    return r;
}

// Builds the row in memory and writes nothing. It holds no CODIGO, and without `cpf` the CPF is a
// null string.
inline QVariantMap makeEmployee(const Cliente& cli, const QString& nome, const QString& cpf = QString())
{
    return { { QStringLiteral("ID_CLIENTE"), cli.id }, { QStringLiteral("NOME"), nome }, { QStringLiteral("CPF"), cpf },
        { QStringLiteral("NIT"), QString::fromLatin1(kPIS) }, { QStringLiteral("SEXO"), QStringLiteral("F") },
        { QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1985, 4, 12), QTime(0, 0)) },
        { QStringLiteral("CODIGO_SETOR"), cli.setor }, { QStringLiteral("CODIGO_FUNCAO"), cli.funcao } };
}

inline void makeRecord(zk::data::Connection& c, int idFicha, int idCliente, int idEmpregado, const QString& tipo)
{
    zktest::makeRecord(c, idEmpregado,
        { { QStringLiteral("ID_FICHA"), idFicha }, { QStringLiteral("ID_CLIENTE"), idCliente },
            { QStringLiteral("TIPO_EXAME"), tipo }, { QStringLiteral("DATA_EXAME"), QVariant() } });
}

} // namespace zktest::empregados
