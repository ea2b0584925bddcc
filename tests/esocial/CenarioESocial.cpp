/*
 * Builds the database rows that eSocial tests start from, from single inserts up to a whole
 * scenario. The insert helpers in this file all pass their columns to insereLinha, which turns a
 * column-to-value map into one INSERT with bound parameters. Helpers that return an id draw it
 * from a sequence before inserting, so the caller can link later rows to it. cenarioESocial chains
 * such helpers, feeding the ids of earlier rows into later ones, and returns them together.
 */
#include "CenarioESocial.h"

#include "platform/data/Sql.h"
#include "support/Construtores.h"

#include <QDateTime>
#include <QStringList>

namespace zktest {

using zk::data::Sql::exec;
using zk::data::Sql::nextId;

// One map supplies the column list, the placeholders and the bound values. For {A: 1, B: 2} on
// table T the text is INSERT INTO T (A, B) VALUES (:A, :B). Table and column names go into the SQL
// as they are, so they must come from test code, and the map must hold at least one column.
void insereLinha(zk::data::Connection& c, const QString& tabela, const QVariantMap& campos)
{
    QStringList nomes;
    QStringList marcas;
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        nomes << it.key();
        marcas << QLatin1Char(':') + it.key();
    }
    exec(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(u", "), marcas.join(u", ")),
        campos);
}

int makeProfissional(zk::data::Connection& c, const QVariantMap& campos)
{
    const int id = int(nextId(c, QStringLiteral("CODIGO_MEDICO")));
    QVariantMap v { { QStringLiteral("ID_MEDICO"), id }, { QStringLiteral("NOME"), QStringLiteral("DRA. ANA SOUZA") },
        { QStringLiteral("RESPREG_CPFRESP"), QStringLiteral("11144477735") },
        { QStringLiteral("RESPREG_IDEOC"), QStringLiteral("1") },
        { QStringLiteral("RESPREG_NROC"), QStringLiteral("12345") },
        { QStringLiteral("RESPREG_UFOC"), QStringLiteral("SP") } };
    // QVariantMap::insert replaces the value of a key already present, so the caller's columns win
    // over the defaults. Passing ID_MEDICO here would make the returned id differ from the stored
    // one.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        v.insert(it.key(), it.value());
    insereLinha(c, QStringLiteral("MEDICO"), v);
    return id;
}

// An empty tabela27 is stored as a NULL of string type, not as an empty text.
void makeTipoExame(zk::data::Connection& c, const QString& codigo, const QString& tabela27, const QString& descricao,
    int naoGeraEvento)
{
    insereLinha(c, QStringLiteral("TIPO_EXAME"),
        { { QStringLiteral("ID_EMPRESA"), 1 }, { QStringLiteral("CODIGO_SERVICO"), QStringLiteral("COMPL") },
            { QStringLiteral("CODIGO"), codigo }, { QStringLiteral("OBS"), QStringLiteral("-") },
            { QStringLiteral("DESCRICAO"), descricao },
            { QStringLiteral("CODIGO_ESOCIAL_TABELA_27"),
                tabela27.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : tabela27 },
            { QStringLiteral("NAO_GERAR_EVENTO_ESOCIAL"), naoGeraEvento } });
}

void makeExameFicha(zk::data::Connection& c, int ficha, const QString& codigo, const QDate& marcacao,
    const QVariant& resultado, const QVariant& externo)
{
    insereLinha(c, QStringLiteral("FICHA_MEDICA_EXAMES"),
        { { QStringLiteral("ID_FICHA"), ficha }, { QStringLiteral("ID_EXAME"), codigo },
            { QStringLiteral("DATA_MARCACAO"), QDateTime(marcacao, QTime(0, 0)) },
            { QStringLiteral("RESULTADO"), resultado }, { QStringLiteral("RESULTADO_EXTERNO"), externo } });
}

// The group takes two rows: the function is not in ESCOPO_PCMSO but in ESCOPO_FUNCOES, tied to it
// by the same ID_ESCOPO.
int makeGrupo(zk::data::Connection& c, int cliente, int setor, int funcao, int anoBase)
{
    const int id = int(nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO")));
    insereLinha(c, QStringLiteral("ESCOPO_PCMSO"),
        { { QStringLiteral("ID_ESCOPO"), id }, { QStringLiteral("ID_CLIENTE"), cliente },
            { QStringLiteral("ID_SETOR"), setor }, { QStringLiteral("ANO_BASE"), anoBase } });
    insereLinha(c, QStringLiteral("ESCOPO_FUNCOES"),
        { { QStringLiteral("ID_ESCOPO"), id }, { QStringLiteral("ID_FUNCAO"), funcao } });
    return id;
}

int makeAgenteGrupo(zk::data::Connection& c, int escopo, const QString& codigo, const QVariantMap& campos)
{
    const int id = int(nextId(c, QStringLiteral("CODIGO_ESCOPO_TABELA24_AGE_NOC")));
    QVariantMap v { { QStringLiteral("ID_CODIGO"), id }, { QStringLiteral("ID_ESCOPO"), escopo },
        { QStringLiteral("COD_ESOCIALTABELA24"), codigo } };
    // Same merge as in makeProfissional: the caller may replace the code or add columns, but
    // should leave ID_CODIGO alone.
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        v.insert(it.key(), it.value());
    insereLinha(c, QStringLiteral("ESCOPO_TABELA24_AGE_NOC"), v);
    return id;
}

// The order follows the ids: the sector and function need the client, the employee needs all
// three, and the record needs the employee and both professionals.
CenarioESocial cenarioESocial(zk::data::Connection& c, const QString& tipoExame, const QDate& dataExame)
{
    CenarioESocial s;
    // The CNPJ is kCnpjAlfanumerico written with its punctuation.
    s.cliente = makeClient(c,
        { { "RAZAO_SOCIAL", QStringLiteral("INDÚSTRIA DE TESTE LTDA") },
            { "CNPJ_CPF", QStringLiteral("12.ABC.345/01DE-35") }, { "TPINSC", 1 },
            { "E_MAIL", QStringLiteral("rh@teste.com.br") } });
    s.setor = makeSector(c, s.cliente, { { "DESCRICAO", QStringLiteral("PRODUÇÃO") } });
    s.funcao = makeFunction(c, s.cliente,
        { { "DESCRICAO", QStringLiteral("OPERADOR") },
            { "ATIVIDADES_DESENVOLVIDAS", QStringLiteral("Opera a prensa.") } });
    s.empregado = makeEmployee(c, s.cliente,
        { { "NOME", QStringLiteral("RITA DE CÁSSIA") }, { "CPF", kCpfValido },
            { "CATEGORIA_TRABALHADOR", QStringLiteral("101") }, { "CODIGO_SETOR", s.setor },
            { "CODIGO_FUNCAO", s.funcao }, { "DATA_ADMISSAO", QDateTime(QDate(2020, 1, 6), QTime(0, 0)) } });
    // The examiner keeps the default CPF 11144477735, while the coordinator gets another, so a
    // test can tell which of the two reached its result.
    s.examinador = makeProfissional(c, { { QStringLiteral("NOME"), QStringLiteral("DR. EXAMINADOR") } });
    s.coordenador = makeProfissional(c,
        { { QStringLiteral("NOME"), QStringLiteral("DRA. COORDENADORA") },
            { QStringLiteral("RESPREG_CPFRESP"), QStringLiteral("98765432100") } });
    s.ficha = makeRecord(c, s.empregado,
        { { "TIPO_EXAME", tipoExame }, { "DATA_EXAME", QDateTime(dataExame, QTime(0, 0)) },
            { "SITUACAO", QStringLiteral("A") }, { "ID_SETOR", s.setor }, { "ID_FUNCAO", s.funcao },
            { "ID_MEDICO_EXAMINADOR", s.examinador }, { "ID_MEDICO_COORDENADOR_PCMSO", s.coordenador } });
    return s;
}

} // namespace zktest
