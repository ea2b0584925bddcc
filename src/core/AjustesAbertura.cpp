/*
 * Brings stored data up to date in a series of small repairs and reports those that failed.
 * primeiraExibicao runs them in a fixed order, each through ajusta, which gives it a transaction
 * of its own and adds a Falha to the shared list on error; mensagem turns that list into text for
 * the user. gravaDataAtual stands apart: it does not use ajusta, so its errors reach the caller as
 * exceptions.
 */
#include "core/AjustesAbertura.h"

#include "core/RegistroServicos.h"

#include "core/Aguarde.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QStringList>

#include <functional>

namespace Sql = zk::data::Sql;

namespace AjustesAbertura {

namespace {

// Runs one fix-up in its own transaction; a failure is rolled back and kept.
void ajusta(zk::data::Connection& c, QList<Falha>& falhas, const QString& ajuste, const std::function<void()>& f)
{
    // The transaction lives inside the try, so it is gone, uncommitted, before the handler records
    // the failure. An error from commit is recorded as well. An exception that is not a zk::Error
    // passes through and ends the whole run.
    try {
        zk::data::Transaction t(c);
        f();
        t.commit();
    } catch (const zk::Error& e) {
        falhas.push_back({ ajuste, e.message() });
    }
}

// The order counts: categoriasExames picks the names by index 0, 1 and 2.
const QStringList kCategorias
    = { QStringLiteral("LABORATÓRIO"), QStringLiteral("RADIOLÓGICO"), QStringLiteral("GENÉRICO") };

// Inserts the missing categories first, because the second step looks up their ids to store them
// in the exam types.
void categoriasExames(zk::data::Connection& c, QList<Falha>& falhas)
{
    for (const QString& nome : kCategorias)
        ajusta(c, falhas, QStringLiteral("categoria de exames ") + nome, [&] {
            // The query gives 1 when the name exists and an invalid value when it does not, so
            // running this at each start adds no duplicates.
            if (!Sql::value(c, QStringLiteral("SELECT FIRST 1 1 FROM CATEGORIA_EXAME WHERE DESCRICAO = :D"),
                    { { QStringLiteral("D"), nome } })
                     .isValid())
                Sql::exec(c,
                    QStringLiteral("INSERT INTO CATEGORIA_EXAME (ID_CATEGORIA_EXAME, DESCRICAO) VALUES (:I, :D)"),
                    { { QStringLiteral("I"), Sql::nextId(c, QStringLiteral("CODIGO_ID_CATEGORIA_EXAME")) },
                        { QStringLiteral("D"), nome } });
        });
    // The three updates share one transaction: if the last fails, the first two are undone with
    // it.
    ajusta(c, falhas, QStringLiteral("categorias dos tipos de exame"), [&] {
        // With two rows of the same name, say ids 4 and 9, the ordering makes the lookup settle on
        // 4 each time.
        auto id = [&](const QString& nome) {
            return Sql::value(c,
                QStringLiteral("SELECT FIRST 1 ID_CATEGORIA_EXAME FROM CATEGORIA_EXAME WHERE DESCRICAO = :D "
                               "ORDER BY ID_CATEGORIA_EXAME"),
                { { QStringLiteral("D"), nome } });
        };
        Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET ID_CATEGORIA_EXAME = :C WHERE GENERICO_LABORATORIAL = 1"),
            { { QStringLiteral("C"), id(kCategorias[0]) } });
        Sql::exec(c, QStringLiteral("UPDATE TIPO_EXAME SET ID_CATEGORIA_EXAME = :C WHERE GENERICO_LABORATORIAL = 2"),
            { { QStringLiteral("C"), id(kCategorias[1]) } });
        // Null and 0 both go to GENÉRICO. A value other than 0, 1 or 2 matches none of the three
        // updates, and that row keeps its category.
        Sql::exec(c,
            QStringLiteral("UPDATE TIPO_EXAME SET ID_CATEGORIA_EXAME = :C "
                           "WHERE GENERICO_LABORATORIAL IS NULL OR GENERICO_LABORATORIAL = 0"),
            { { QStringLiteral("C"), id(kCategorias[2]) } });
    });
}

} // namespace

QList<Falha> primeiraExibicao(zk::data::Connection& c, const QDateTime& agora)
{
    QList<Falha> falhas;
    // The annex list shows and sorts by the stored size; an annex written
    // since the last start may carry a stale one.
    ajusta(c, falhas, QStringLiteral("tamanho dos anexos"), [&] {
        // IS DISTINCT FROM also compares nulls: a null size on an empty annex becomes 0, where <>
        // would skip the row. A size that is already right is not written again.
        Sql::exec(c,
            QStringLiteral("UPDATE INFORMACOES_ADICIONAIS SET TAMANHO_BYTES_BLOB_INF = COALESCE(OCTET_LENGTH(INFORMACOES), 0) "
                           "WHERE TAMANHO_BYTES_BLOB_INF IS DISTINCT FROM COALESCE(OCTET_LENGTH(INFORMACOES), 0)"));
    });
    ajusta(c, falhas, QStringLiteral("formatação dos CNPJs"),
        [&] { Sql::exec(c, QStringLiteral("EXECUTE PROCEDURE CNPJ_FORMATADO")); });
    // The wait calls stand outside ajusta. If the program is ending, the exception from Aguarde
    // leaves this function, and the repairs committed so far stay.
    Geral::Aguarde(QStringLiteral("Atualizando PCMSOs..."));
    ajusta(c, falhas, QStringLiteral("tipo de elaboração dos PCMSOs"), [&] {
        Sql::exec(c,
            QStringLiteral(
                "UPDATE PCMSO SET TIPO_ELABORACAO_ATUALIZACAO = 'A' WHERE TIPO_ELABORACAO_ATUALIZACAO IS NULL"));
    });
    Geral::Aguarde(QStringLiteral("Configurando parametros..."));
    // Only a null message is filled in, so a text the clinic has written is kept.
    ajusta(c, falhas, QStringLiteral("mensagem de inexistência de riscos"), [&] {
        Sql::exec(c,
            QStringLiteral("UPDATE PARAMETROS_GERAIS SET MENSAGEM_INEXISTENCIA_RISCO = :M WHERE "
                           "MENSAGEM_INEXISTENCIA_RISCO IS NULL"),
            { { QStringLiteral("M"), QStringLiteral("RISCOS OCUPACIONAIS NÃO IDENTIFICADOS") } });
    });
    // There is no WHERE: every run overwrites both values, the year taken from agora and the start
    // with agora in full.
    ajusta(c, falhas, QStringLiteral("ano base dos agentes nocivos"), [&] {
        Sql::exec(c,
            QStringLiteral(
                "UPDATE PARAMETROS_GERAIS SET ANO_BASE_PCMSO_AGE_NOC = :A, DATA_INICIO_COND_AGENTE_NOCIVOS = :D"),
            { { QStringLiteral("A"), agora.date().year() }, { QStringLiteral("D"), agora } });
    });
    Geral::Aguarde(QStringLiteral("Processando exames..."));
    categoriasExames(c, falhas);
    // The catalogue's routine: the sort key is its rule, and it comes later.
    if (const auto preenche = Servicos::servico<int(zk::data::Connection&)>(kServicoDescricaoAgentes)) {
        Geral::Aguarde(QStringLiteral("Ajustando a descrição dos agentes..."));
        ajusta(c, falhas, QStringLiteral("descrição ordenada dos agentes"), [&] { preenche(c); });
    }
    Geral::Aguarde(QString());
    return falhas;
}

QString mensagem(const QList<Falha>& falhas)
{
    if (falhas.isEmpty())
        return {};
    QStringList linhas;
    for (const Falha& f : falhas)
        linhas << QStringLiteral("- %1: %2").arg(f.ajuste, f.mensagem);
    return QStringLiteral("Alguns ajustes dos dados na abertura do sistema não foram feitos e foram desfeitos:\n\n")
        + linhas.join(u'\n');
}

void gravaDataAtual(zk::data::Connection& c, int idEmpresa, int idUsuario, const QDateTime& data)
{
    // If the update throws, commit is not reached and the date stays as it was. When no row has
    // this company and user, nothing is changed and no error is raised here.
    zk::data::Transaction t(c);
    Sql::exec(c, QStringLiteral("UPDATE PARAMETROS SET DATA_ATUAL = :D WHERE ID_EMPRESA = :E AND ID_USUARIO = :U"),
        { { QStringLiteral("D"), data }, { QStringLiteral("E"), idEmpresa }, { QStringLiteral("U"), idUsuario } });
    t.commit();
}

} // namespace AjustesAbertura
