#pragma once
// Small builders of the employee tests: a client with a sector and a
// function, medical records, and a valid employee row.

#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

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
    exec(c,
        QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, RAZAO_SOCIAL, ATIVO, CNPJ_CPF, COORDENACAO_TIPO, "
                       "GERAR_EVENTOS_DO_ESOCIAL) VALUES (:I, :N, 'S', '11222333000181', :CO, :G)"),
        { { QStringLiteral("I"), id }, { QStringLiteral("N"), nome }, { QStringLiteral("CO"), coordenacao },
            { QStringLiteral("G"), gerarEsocial } });
    Cliente r { id, id * 10 + 1, id * 10 + 2 };
    exec(c,
        QStringLiteral("INSERT INTO CLIENTE_SETOR (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:I, :S, 'ADMINISTRAÇÃO')"),
        { { QStringLiteral("I"), id }, { QStringLiteral("S"), r.setor } });
    exec(c, QStringLiteral("INSERT INTO CLIENTE_FUNCAO (ID_CLIENTE, CODIGO, DESCRICAO) VALUES (:I, :F, 'AUXILIAR')"),
        { { QStringLiteral("I"), id }, { QStringLiteral("F"), r.funcao } });
    t.commit();
    return r;
}

inline QVariantMap makeEmployee(const Cliente& cli, const QString& nome, const QString& cpf = QString())
{
    return { { QStringLiteral("ID_CLIENTE"), cli.id }, { QStringLiteral("NOME"), nome }, { QStringLiteral("CPF"), cpf },
        { QStringLiteral("NIT"), QString::fromLatin1(kPIS) }, { QStringLiteral("SEXO"), QStringLiteral("F") },
        { QStringLiteral("DATA_NASCIMENTO"), QDateTime(QDate(1985, 4, 12), QTime(0, 0)) },
        { QStringLiteral("CODIGO_SETOR"), cli.setor }, { QStringLiteral("CODIGO_FUNCAO"), cli.funcao } };
}

inline void makeRecord(zk::data::Connection& c, int idFicha, int idCliente, int idEmpregado, const QString& tipo)
{
    exec(c,
        QStringLiteral(
            "INSERT INTO FICHA_MEDICA (ID_FICHA, ID_CLIENTE, ID_EMPREGADO, TIPO_EXAME) VALUES (:F, :C, :E, :T)"),
        { { QStringLiteral("F"), idFicha }, { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado },
            { QStringLiteral("T"), tipo } });
}

} // namespace zktest::empregados
