/*
 * Finds where an exam code is used, moves those uses to another code and deletes the exam type
 * once nothing refers to it. The first stage handles the tables outside the medical records, and
 * the second handles the records and the values altered on them. Both share one helper that
 * removes would-be duplicates before changing the code. A non-empty list from the second stage
 * means that it wrote nothing, and that list feeds the repair report. Deletion repeats the usage
 * check itself, so it succeeds only when both stages have left no use behind.
 */
#include "catalogues/SubstituicaoExames.h"

#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "platform/report/DataSource.h"
#include "platform/report/ListaRegistros.h"

#include <QSqlRecord>
#include <QStringList>

#include <initializer_list>

namespace SubstituicaoExames {

using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// The queries select the constant 1, so a found row gives a valid value whatever its columns hold,
// and FIRST 1 stops at the first match.
bool ha(zk::data::Connection& c, const QString& sql, const zk::data::Params& p)
{
    return value(c, sql, p).isValid();
}

QString simNao(bool b)
{
    return b ? QStringLiteral("Sim") : QStringLiteral("Não");
}

} // namespace

Usos usos(zk::data::Connection& c, const QString& codigo, int idEmpresa)
{
    const zk::data::Params p = { { QStringLiteral("C"), codigo } };
    Usos u;
    u.agentes = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENTE_EXAMES WHERE ID_EXAME = :C"), p);
    // The one lookup bound to a company, hence its own parameters; the others search by code
    // alone.
    u.examesPadrao = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM EXAMES_PADRAO WHERE ID_EMPRESA = :E AND CODIGO = :C"),
        { { QStringLiteral("C"), codigo }, { QStringLiteral("E"), idEmpresa } });
    u.formatacao = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM ESCOPO_EXAMES WHERE ID_EXAME = :C"), p);
    u.itensContratos = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM CONTRATOS_SERV_ITENS WHERE CODIGO = :C"), p);
    u.fichas = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM FICHA_MEDICA_EXAMES WHERE ID_EXAME = :C"), p);
    u.agendamentos = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENDAMENTO WHERE CODIGO_TIPO_EXAME = :C"), p);
    u.tabelaPrecoAvulso = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AVULSO_TABELA_PRECO WHERE ID_EXAME = :C"), p);
    u.valoresAvulso = ha(c, QStringLiteral("SELECT FIRST 1 1 FROM AVULSO_VALORES WHERE ID_EXAME = :C"), p);
    return u;
}

QString textoUsos(const Usos& u)
{
    // The markers follow the order of the printed lines, not that of the fields in Usos: %1 is
    // formatacao although agentes comes first in the struct. A new line needs its argument at the
    // same position.
    return QStringLiteral("Este exame está lançado em:\n"
                          "Formatação: %1\n"
                          "Exames Padrão: %2\n"
                          "Fichas Médicas: %3\n"
                          "Itens de Contratos: %4\n"
                          "Exames em Agentes: %5\n"
                          "Agendamentos: %6\n"
                          "Tabela de Preços de Avulsos: %7\n"
                          "Valores Alterados de Avulsos: %8\n"
                          "Você poderá substituir o código destes exames por um outro e então eliminá-lo.")
        .arg(simNao(u.formatacao), simNao(u.examesPadrao), simNao(u.fichas), simNao(u.itensContratos),
            simNao(u.agentes), simNao(u.agendamentos), simNao(u.tabelaPrecoAvulso), simNao(u.valoresAvulso));
}

void elimina(zk::data::Connection& c, int idEmpresa, const QString& codigo)
{
    zk::data::Transaction t(c);
    // The check runs in the same transaction as the delete. When a use is found, the exception
    // leaves before the commit and the row stays.
    if (const Usos u = usos(c, codigo, idEmpresa); u.algum())
        throw zk::Error(textoUsos(u));
    exec(c, QStringLiteral("DELETE FROM TIPO_EXAME WHERE ID_EMPRESA = :E AND CODIGO = :C"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), codigo } });
    t.commit();
}

namespace {

// The origin rows of `tabela` whose owner (the `dono` columns) already holds
// the destination go first, so no key is duplicated, then the rest take the
// destination code. Tables and columns are fixed names of this file.
void substitui(zk::data::Connection& c, const zk::data::Params& p, const char* tabela, const char* exame,
    std::initializer_list<const char*> dono)
{
    // Both statements use the same two parameters, :O for the origin code and :D for the
    // destination.
    const QString t = QLatin1String(tabela), x = QLatin1String(exame);
    QStringList mesmoDono;
    // Builds the test for the same owner, for example "B.ID_EMPRESA = A.ID_EMPRESA", with one such
    // equality per column; joined by AND, they must all hold.
    for (const char* d : dono)
        mesmoDono << QStringLiteral("B.%1 = A.%1").arg(QLatin1String(d));
    // If one agent holds both X and Y when X is replaced by Y, its X row is deleted here; an agent
    // holding only X keeps its row, which the update below turns into Y. Run the other way round,
    // the update would give the first agent Y twice.
    exec(c,
        QStringLiteral("DELETE FROM %1 A WHERE A.%2 = :O AND EXISTS (SELECT 1 FROM %1 B WHERE %3 AND B.%2 = :D)")
            .arg(t, x, mesmoDono.join(QStringLiteral(" AND "))),
        p);
    exec(c, QStringLiteral("UPDATE %1 SET %2 = :D WHERE %2 = :O").arg(t, x), p);
}

} // namespace

void primeiraEtapa(zk::data::Connection& c, const QString& origem, const QString& destino)
{
    const zk::data::Params p = { { QStringLiteral("O"), origem }, { QStringLiteral("D"), destino } };
    zk::data::Transaction t(c);
    // The column list says what counts as the same owner: here the same agent of the same risk and
    // company. Leaving a column out would delete origin rows that belong to different owners.
    substitui(c, p, "AGENTE_EXAMES", "ID_EXAME", { "ID_EMPRESA", "ID_RISCO", "ID_AGENTE" });
    substitui(c, p, "EXAMES_PADRAO", "CODIGO", { "ID_EMPRESA" });
    substitui(c, p, "ESCOPO_EXAMES", "ID_EXAME", { "ID_ESCOPO" });
    // The same scope for the contract items: every company, each contract
    // service on its own.
    substitui(c, p, "CONTRATOS_SERV_ITENS", "CODIGO", { "ID_EMPRESA", "ID_CONTRATO", "ID_SERVICO" });
    // Appointments just change their code; no row is dropped, even where the destination exam is
    // already booked.
    exec(c, QStringLiteral("UPDATE AGENDAMENTO SET CODIGO_TIPO_EXAME = :D WHERE CODIGO_TIPO_EXAME = :O"), p);
    substitui(c, p, "AVULSO_TABELA_PRECO", "ID_EXAME", { "ID_CLIENTE_AVULSO" });
    t.commit();
}

QList<FichaReparar> segundaEtapa(zk::data::Connection& c, const QString& origem, const QString& destino)
{
    const zk::data::Params p = { { QStringLiteral("O"), origem }, { QStringLiteral("D"), destino } };
    QList<FichaReparar> lista;
    // The exam lines are joined to themselves on the record, so only a record with both codes
    // comes out, and DISTINCT lists it once even if a code is repeated on it. The left joins keep
    // a record whose client or employee row is not found. ORDER BY 5, 6 refers to the company and
    // employee names by their position in the select list.
    for (const QSqlRecord& r : rows(c,
             QStringLiteral("SELECT DISTINCT F.ID_FICHA, F.ID_CLIENTE, F.ID_EMPREGADO, F.DATA_EXAME, C.RAZAO_SOCIAL, "
                            "E.NOME FROM FICHA_MEDICA_EXAMES D "
                            "JOIN FICHA_MEDICA_EXAMES O ON O.ID_FICHA = D.ID_FICHA AND O.ID_EXAME = :O "
                            "JOIN FICHA_MEDICA F ON F.ID_FICHA = D.ID_FICHA "
                            "LEFT JOIN CLIENTE C ON C.ID_CLIENTE = F.ID_CLIENTE "
                            "LEFT JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE AND E.CODIGO = F.ID_EMPREGADO "
                            "WHERE D.ID_EXAME = :D ORDER BY 5, 6"),
             p)) {
        FichaReparar f;
        // Values are read by position, so this must follow the select list.
        f.idFicha = r.value(0).toInt();
        f.idCliente = r.value(1).toInt();
        f.idEmpregado = r.value(2).toInt();
        f.dataExame = r.value(3).toDate();
        f.razaoSocial = r.value(4).toString();
        f.nome = r.value(5).toString();
        lista << f;
    }
    // Returns before a transaction is opened: a single record with both exams holds back the
    // change for all the others.
    if (!lista.isEmpty())
        return lista;
    zk::data::Transaction t(c);
    exec(c, QStringLiteral("UPDATE FICHA_MEDICA_EXAMES SET ID_EXAME = :D WHERE ID_EXAME = :O"), p);
    // A value altered on a record follows its exam; one already given to the
    // destination exam of the same record wins.
    substitui(c, p, "AVULSO_VALORES", "ID_EXAME", { "ID_CLIENTE", "ID_EMPREGADO", "ID_FICHA" });
    t.commit();
    // The list is empty here, which tells the caller that the records were changed.
    return lista;
}

zk::report::PreparedReport relatorioFichas(const QString& codOrigem, const QString& descOrigem,
    const QString& codDestino, const QString& descDestino, const QList<FichaReparar>& fichas)
{
    // These names link the table to the printed columns below through their index, and the
    // appended values follow the same order.
    const QStringList campos = { QStringLiteral("CLIENTE"), QStringLiteral("RAZAO"), QStringLiteral("EMPREGADO"),
        QStringLiteral("NOME"), QStringLiteral("FICHA"), QStringLiteral("DATA") };
    auto tabela = std::make_shared<zk::report::MemoryTable>(campos);
    for (const auto& f : fichas)
        tabela->appendRow({ f.idCliente, f.razaoSocial, f.idEmpregado, f.nome, f.idFicha,
            f.dataExame.toString(QStringLiteral("dd/MM/yyyy")) });
    const QVector<zk::report::ColunaLista> colunas
        = { { QStringLiteral("Cliente"), campos[0] }, { QStringLiteral("Razão Social"), campos[1] },
              { QStringLiteral("Empregado"), campos[2] }, { QStringLiteral("Nome"), campos[3] },
              { QStringLiteral("Ficha"), campos[4] }, { QStringLiteral("Data Exame"), campos[5] } };
    zk::report::OpcoesLista o;
    // All four texts go in with one arg call, so a percent sign followed by a digit inside a
    // description is not taken for a marker.
    o.subtitulo = QStringLiteral("Exame Origem: %1 - %2\nExame Destino: %3 - %4")
                      .arg(codOrigem, descOrigem, codDestino, descDestino);
    o.paisagem = true;
    return zk::report::listaRegistros(
        QStringLiteral("FICHAS MÉDICAS COM RESPECTIVOS EXAMES A SEREM REPARADOS"), tabela, colunas, o);
}

} // namespace SubstituicaoExames
