/*
 * Applies the rules of the exam type table as free functions over the caller's connection, with no
 * changing state between calls. System rows are recognised by code or by description, and the same
 * five codes return in the SQL that sets their table-27 value. A save passes through valida, which
 * tests the plain texts before it reads the database and ends with descricaoTabela27. The look-ups
 * answer with an empty optional when no row is found, so a caller can tell that from a row whose
 * text is empty.
 */
#include "catalogues/TiposExames.h"

#include "core/GeralLookups.h"
#include "core/Senhas.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSet>
#include <QSqlRecord>

namespace TiposExames {

using zk::data::Sql::execAffected;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// Built on the first call and shared by reference afterwards. The UPDATE in ajustaTabela27Sistema
// spells out the same codes, so a change here has to be made there too.
const QStringList& codigosDoSistema()
{
    static const QStringList c = { QStringLiteral("ADM"), QStringLiteral("PER"), QStringLiteral("MUD"),
        QStringLiteral("RET"), QStringLiteral("DEM") };
    return c;
}

// Keeps "not found" apart from "found with an empty text", which a plain QString could not do.
std::optional<QString> texto(const Geral::Linha& l)
{
    if (!l.achou())
        return std::nullopt;
    return l.texto();
}

} // namespace

bool codigoDoSistema(const QString& codigo)
{
    return codigosDoSistema().contains(codigo.trimmed());
}

// Compares the whole text exactly: case, accents and surrounding blanks count, unlike
// codigoDoSistema, which trims first.
bool descricaoFixa(const QString& descricao)
{
    return descricao == u"AVALIAÇÃO CLÍNICA" || descricao == u"ESPORÁDICOS";
}

bool exameDoSistema(const QString& codigo, const QString& descricao)
{
    return codigoDoSistema(codigo) || descricaoFixa(descricao);
}

QString Codigo_Gerado(zk::data::Connection& c, const std::function<QString()>& sorteio)
{
    QSet<QString> usados;
    // The query has no company filter. Trimming lets a blank-padded column value match the
    // three-character candidates below.
    for (const QSqlRecord& r : rows(c, QStringLiteral("SELECT DISTINCT CODIGO FROM TIPO_EXAME")))
        usados.insert(r.value(0).toString().trimmed());
    for (int i = 1; i <= 999; ++i) {
        // Pads with zeros to three places: 7 gives "007" and 42 gives "042".
        const QString codigo = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!usados.contains(codigo))
            return codigo;
    }
    // Reached only when all 999 numbers are taken. The limit on attempts ends a run of used codes
    // in the empty text below instead of an endless loop.
    for (int tentativa = 0; tentativa < 999; ++tentativa) {
        const QString codigo = sorteio ? sorteio() : Geral::GetRandomPassword(3, 2);
        // A drawn text of another length is dropped, but it still uses up one attempt.
        if (codigo.trimmed().size() == 3 && !usados.contains(codigo))
            return codigo;
    }
    return {};
}

int ajustaTabela27Sistema(zk::data::Connection& c)
{
    zk::data::Transaction t(c);
    // IS DISTINCT FROM also matches rows where the column is NULL, which a plain <> would skip.
    // Run again on unchanged data, it finds nothing to do and returns 0.
    const int n = execAffected(c,
        QStringLiteral("UPDATE TIPO_EXAME SET CODIGO_ESOCIAL_TABELA_27 = :T "
                       "WHERE CODIGO IN ('ADM', 'PER', 'MUD', 'RET', 'DEM') "
                       "AND CODIGO_ESOCIAL_TABELA_27 IS DISTINCT FROM :T"),
        { { QStringLiteral("T"), kTabela27Clinico } });
    t.commit();
    return n;
}

void valida(zk::data::Connection& c, const Exame& e, bool incluindo, int idEmpresa)
{
    const QString codigo = e.codigo.trimmed();
    if (codigo.size() < 3)
        throw zk::ValidationError(QStringLiteral("O Código deve conter 3 caracteres."), QStringLiteral("CODIGO"));
    if (e.descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Descrição inexistente."), QStringLiteral("DESCRICAO"));
    if (e.descricao.contains(QLatin1Char('/')))
        throw zk::ValidationError(QStringLiteral("Caractere (/) Ilegal em descrição."), QStringLiteral("DESCRICAO"));
    // Asked on insert only, because an edited row would find itself. The company is part of the
    // condition, so another company may use the same code.
    if (incluindo
        && value(c, QStringLiteral("SELECT FIRST 1 1 FROM TIPO_EXAME WHERE ID_EMPRESA = :E AND CODIGO = :C"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), e.codigo } })
               .isValid())
        throw zk::ValidationError(QStringLiteral("Código do exame já cadastrado"), QStringLiteral("CODIGO"));
    // Without an event for eSocial the rest does not apply: neither a missing nor an unknown
    // table-27 code is refused.
    if (e.naoGerarEvento)
        return;
    const QString t27 = e.tabela27.trimmed();
    const QString campo = QStringLiteral("CODIGO_ESOCIAL_TABELA_27");
    if (t27.isEmpty())
        throw zk::ValidationError(QStringLiteral("Código Associado da Tabela 27 de Procedimentos do eSocial\n"
                                                 "não selecionado.\n"
                                                 "\n"
                                                 "Você deve selecionar um código na Tabela 27 de Procedimen-\n"
                                                 "tos Diagnósticos do eSocial e associa-lo a este exame, para\n"
                                                 "que possa ser mostrado as informações do prcedimento tais\n"
                                                 "como Código, Descrição no Aso. Isso é exigido no envio do\n"
                                                 "evento S-2220 do eSocial ao governo. Caso contrario o evento\n"
                                                 "será rejeitado."),
            campo);
    // Tests whether a row exists, not its text, so a registered code with an empty description
    // passes.
    if (!descricaoTabela27(c, t27))
        throw zk::ValidationError(
            QStringLiteral("O Código Associado da Tabela 27 de Procedimentos do eSocial, selecionado,\n"
                           "não está cadastrado."),
            campo);
}

std::optional<QString> descricaoTabela27(zk::data::Connection& c, const QString& codigo)
{
    const auto r = rows(c, QStringLiteral("SELECT FIRST 1 DESCRICAO FROM ES_TABELA_27_PROC_DIAG WHERE CODIGO = :C"),
        { { QStringLiteral("C"), codigo.trimmed() } });
    if (r.empty())
        return std::nullopt;
    return r.front().value(0).toString();
}

std::optional<QString> razaoConvenio(zk::data::Connection& c, int idEmpresa, int idConvenio)
{
    return texto(Geral::RetornaRazaoConvenio(c, idEmpresa, idConvenio));
}

std::optional<QString> nomeResponsavel(zk::data::Connection& c, int idResponsavel)
{
    return texto(Geral::RetornaNomeResponsavel(c, idResponsavel));
}

std::optional<QString> descricaoCategoria(zk::data::Connection& c, int idCategoria)
{
    const auto r = rows(c, QStringLiteral("SELECT DESCRICAO FROM CATEGORIA_EXAME WHERE ID_CATEGORIA_EXAME = :K"),
        { { QStringLiteral("K"), idCategoria } });
    if (r.empty())
        return std::nullopt;
    return r.front().value(0).toString();
}

} // namespace TiposExames
