/*
 * Turns each edit of an LTCAT into SQL on the connection it is given, keeping no state between
 * calls. The functions that work on one function's rows share kCondFuncao and parametros, which
 * select those rows by client, LTCAT, sector and function. An alteration starts by reading the
 * row, riscosGravados and anexoGravado; the save then compares what was read with what is stored,
 * and only afterwards deletes and rewrites the lists. Most writes pass through escreve, which
 * gives them one transaction and one error message, while the year functions and insereFuncao
 * handle theirs apart. Letters and flags are normalised both on reading and on writing, so older
 * rows are converted when saved.
 */
#include "ltcat_ppp/Ltcat.h"

#include "ltcat_ppp/AnexoIV.h"
#include "ltcat_ppp/DMLTCAT.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <algorithm>
#include <cmath>

namespace Sql = zk::data::Sql;
using zk::data::Params;

namespace Ltcat {

namespace {

// Runs one write as one transaction; a database failure reaches the user as
// "Ocorreram erros." rather than passing unnoticed.
template <class F> void escreve(zk::data::Connection& c, F&& f)
{
    // The commit is reached only when `f` returns, so a throw from inside it, such as a failed
    // check, abandons all its statements. ConflictError has its own handler ahead of DbError so
    // that callers can still tell another desk's change from a database failure.
    try {
        zk::data::Transaction t(c);
        f();
        t.commit();
    } catch (const zk::ConflictError&) {
        throw;
    } catch (const zk::DbError& e) {
        throw zk::Error(QStringLiteral("Ocorreram erros."), e.fullText());
    }
}

// `idLtcat` is the LTCAT left out of the count. incluiLtcat passes 0, which stands for no LTCAT
// here as in ultimoLtcat, so every LTCAT of the client counts; alteraAno passes its own number, so
// LTCAT 7 of 2024 can keep 2024 but not take the year of LTCAT 5.
void validaAnoLivre(zk::data::Connection& c, int idCliente, int ano, int idLtcat)
{
    const int n = Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM LTCAT WHERE ID_CLIENTE = :C AND ANO_BASE = :A AND ID_LTCAT <> :L"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), ano }, { QStringLiteral("L"), idLtcat } })
                      .toInt();
    if (n > 0)
        throw zk::ValidationError(
            QStringLiteral("Já existe um LTCAT lançado neste cliente e neste ano."), QStringLiteral("ANO_BASE"));
}

// Goes together with parametros, which binds C, L, S and F. A statement that adds binds of its own
// must use other names, as escreveRiscos does with R, AG or FC.
const QString kCondFuncao = QStringLiteral("ID_CLIENTE = :C AND ID_LTCAT = :L AND ID_SETOR = :S AND ID_FUNCAO = :F");

Params parametros(const ChaveFuncao& k)
{
    return { { QStringLiteral("C"), k.idCliente }, { QStringLiteral("L"), k.idLtcat },
        { QStringLiteral("S"), k.idSetor }, { QStringLiteral("F"), k.idFuncao } };
}

// Tables holding rows of one function besides LTCAT_FUNCOES (fixed list).
const QStringList& tabelasDaFuncao()
{
    // eliminaLtcat and eliminaFuncao both walk this list, so a new table with rows per function
    // has to be added here or its rows outlive the function. The names are put straight into the
    // SQL text and must stay fixed identifiers with ID_LTCAT and the four key columns.
    static const QStringList t { QStringLiteral("LTCAT_RISCOS"), QStringLiteral("LTCAT_EPI"),
        QStringLiteral("LTCAT_EPC"), QStringLiteral("LTCAT_INST_MEDICAO"), QStringLiteral("ANEXO_IV_DEC3048_SEL") };
    return t;
}

void apagaRiscos(zk::data::Connection& c, const ChaveFuncao& k)
{
    Sql::exec(c, QStringLiteral("DELETE FROM LTCAT_RISCOS WHERE ") + kCondFuncao, parametros(k));
}

// Replaces the whole list: the old rows go first, then each risk is inserted; an empty list just
// clears it. Call it inside a transaction, since a failure between the two steps would otherwise
// leave the function with part of its agents.
void escreveRiscos(zk::data::Connection& c, const ChaveFuncao& k, const QList<Risco>& riscos)
{
    apagaRiscos(c, k);
    const QString sql = QStringLiteral(
        "INSERT INTO LTCAT_RISCOS (ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, ID_RISCO, ID_AGENTE, "
        "TIPO_FREQ_CONTINUO, TIPO_FREQ_INTERM, TIPO_FREQ_EVENTUAL, INSALUBRIDADE, PERICULOSIDADE, APOSENTADORIA) "
        "VALUES (:C, :L, :S, :F, :R, :AG, :FC, :FI, :FE, :I, :P, :AP)");
    for (const Risco& r : riscos) {
        Params p = parametros(k);
        // Older rows carry "X" for accident; writing "A" converts them for good at the next save.
        p.insert(QStringLiteral("R"), r.risco == QLatin1String("X") ? QStringLiteral("A") : r.risco);
        p.insert(QStringLiteral("AG"), r.idAgente);
        p.insert(QStringLiteral("FC"), r.continuo ? 1 : 0);
        p.insert(QStringLiteral("FI"), r.intermitente ? 1 : 0);
        p.insert(QStringLiteral("FE"), r.eventual ? 1 : 0);
        p.insert(QStringLiteral("I"), r.insalubridade ? 1 : 0);
        p.insert(QStringLiteral("P"), r.periculosidade ? 1 : 0);
        p.insert(QStringLiteral("AP"), r.aposentadoria ? 1 : 0);
        Sql::exec(c, sql, p);
    }
}

} // namespace

// Keyed by column name, unlike parametros, whose keys are bind names. insereFuncao takes its key
// columns from here, and the change checks use it to find the rows.
QVariantMap ChaveFuncao::mapa() const
{
    return { { QStringLiteral("ID_CLIENTE"), idCliente }, { QStringLiteral("ID_LTCAT"), idLtcat },
        { QStringLiteral("ID_SETOR"), idSetor }, { QStringLiteral("ID_FUNCAO"), idFuncao } };
}

int anoDoCabecalho(double digitado)
{
    // Drops the fraction before the range test: 2024.9 gives 2024, and 0.5 gives 0, which is
    // refused.
    const double inteiro = std::trunc(digitado);
    // The negated form also refuses NaN, for which both comparisons are false. Testing before the
    // conversion keeps values too large for an int away from it.
    if (!(inteiro >= 1 && inteiro <= 9999))
        throw zk::ValidationError(QStringLiteral("Ano Inválido ou Inexistente"), QStringLiteral("ANO_BASE"));
    return int(inteiro);
}

int incluiLtcat(zk::data::Connection& c, int idCliente, double ano)
{
    const int a = anoDoCabecalho(ano);
    int id = 0;
    // Does not use escreve because the kind of the database error is needed. Two desks can both
    // pass validaAnoLivre before either commits; the unique key then stops the second, which gets
    // the same refusal as the check.
    try {
        zk::data::Transaction t(c);
        validaAnoLivre(c, idCliente, a, 0);
        id = int(Sql::nextId(c, QStringLiteral("CODIGO_LTCAT")));
        Sql::exec(c, QStringLiteral("INSERT INTO LTCAT (ID_CLIENTE, ID_LTCAT, ANO_BASE) VALUES (:C, :L, :A)"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("L"), id }, { QStringLiteral("A"), a } });
        t.commit();
    } catch (const zk::DbError& e) {
        if (e.kind() == zk::DbError::Kind::UniqueKey)
            throw zk::ValidationError(
                QStringLiteral("Já existe um LTCAT lançado neste cliente e neste ano."), QStringLiteral("ANO_BASE"));
        throw;
    }
    return id;
}

void alteraAno(zk::data::Connection& c, int idCliente, int idLtcat, int anoCarregado, double ano)
{
    const int a = anoDoCabecalho(ano);
    zk::data::Transaction t(c);
    validaAnoLivre(c, idCliente, a, idLtcat);
    // The year loaded with the dialog is part of the condition. If the dialog opened on 2023 and
    // another desk has since saved 2024, no row matches, `n` is 0 and the change is refused
    // instead of overwriting 2024. An LTCAT deleted meanwhile ends the same way.
    const int n = Sql::execAffected(c,
        QStringLiteral("UPDATE LTCAT SET ANO_BASE = :A WHERE ID_LTCAT = :L AND ID_CLIENTE = :C AND ANO_BASE = :V"),
        { { QStringLiteral("A"), a }, { QStringLiteral("L"), idLtcat }, { QStringLiteral("C"), idCliente },
            { QStringLiteral("V"), anoCarregado } });
    if (n != 1)
        throw zk::ConflictError(QStringLiteral("LTCAT.ANO_BASE"));
    t.commit();
}

int ultimoLtcat(zk::data::Connection& c, int idCliente)
{
    // MAX over no rows is NULL, which toInt turns into 0.
    return Sql::value(c, QStringLiteral("SELECT MAX(ID_LTCAT) FROM LTCAT WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } })
        .toInt();
}

void eliminaLtcat(zk::data::Connection& c, int idCliente, int idLtcat)
{
    // With LTCATs 3, 7 and 9 only 9 can be deleted; once it is gone, 7 becomes the latest. Zero is
    // tested first so that a client without LTCATs gets its own message.
    const int ultimo = ultimoLtcat(c, idCliente);
    if (ultimo == 0)
        throw zk::ValidationError(QStringLiteral("Arquivo vazio.  Eliminação impossível."));
    if (idLtcat != ultimo)
        throw zk::ValidationError(
            QStringLiteral("O LTCAT selecionado não pode ser eliminado pois não é o último cadastrado."));
    escreve(c, [&] {
        // The number alone is enough as a filter: it has just been matched with this client's
        // highest, and incluiLtcat draws the numbers of all clients from one sequence.
        const Params p { { QStringLiteral("L"), idLtcat } };
        // The child tables first: none is removed with its header by the schema.
        for (const QString& tabela : tabelasDaFuncao())
            Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ID_LTCAT = :L").arg(tabela), p);
        Sql::exec(c, QStringLiteral("DELETE FROM LTCAT_FUNCOES WHERE ID_LTCAT = :L"), p);
        // Any count but 1 means the header was already gone; the throw undoes the child deletions
        // above.
        if (Sql::execAffected(c, QStringLiteral("DELETE FROM LTCAT WHERE ID_LTCAT = :L"), p) != 1)
            throw zk::ConflictError(QStringLiteral("LTCAT"));
    });
}

bool insereFuncao(zk::data::Connection& c, const ChaveFuncao& chave)
{
    if (Sql::value(c, QStringLiteral("SELECT 1 FROM LTCAT_FUNCOES WHERE ") + kCondFuncao, parametros(chave)).isValid())
        return false;
    QVariantMap valores = TDMLTCAT::valoresIniciaisFuncao();
    // The key columns are inserted after the defaults, so they replace any default under the same
    // name.
    const QVariantMap chaves = chave.mapa();
    for (auto it = chaves.begin(); it != chaves.end(); ++it)
        valores.insert(it.key(), it.value());
    QStringList colunas;
    QStringList marcas;
    Params p;
    // Names, marks and binds are built in one pass over the map, so the column and value lists
    // stay in step. Each column name also serves as its bind name: ID_SETOR is paired with
    // :ID_SETOR.
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        colunas << it.key();
        marcas << u':' + it.key();
        p.insert(it.key(), it.value());
    }
    Sql::exec(c,
        QStringLiteral("INSERT INTO LTCAT_FUNCOES (%1) VALUES (%2)")
            .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        p);
    return true;
}

void eliminaFuncao(zk::data::Connection& c, const ChaveFuncao& chave)
{
    // Affected rows are not counted, so removing a function that is already gone succeeds quietly,
    // unlike eliminaLtcat.
    escreve(c, [&] {
        for (const QString& tabela : tabelasDaFuncao())
            Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE ").arg(tabela) + kCondFuncao, parametros(chave));
        Sql::exec(c, QStringLiteral("DELETE FROM LTCAT_FUNCOES WHERE ") + kCondFuncao, parametros(chave));
    });
}

int ordemDoRisco(const QString& risco)
{
    static const QString letras = QStringLiteral("FQBEA");
    // indexOf finds an empty string at 0 and "QB" at 1, so without this test both would receive a
    // valid group.
    if (risco.size() != 1)
        return 0;
    // The position in the string plus one is the group: "B" is at 2 and gives 3, "X" is looked up
    // as "A" and gives 5. An unknown letter gives 0 and so sorts ahead of the known groups.
    const qsizetype i = letras.indexOf(risco == QLatin1String("X") ? QStringLiteral("A") : risco);
    return i < 0 ? 0 : int(i) + 1;
}

QList<Risco> riscosDaFuncao(zk::data::Connection& c, int idEmpresa, const ChaveFuncao& chave, bool somenteS1)
{
    Params p = parametros(chave);
    p.insert(QStringLiteral("E"), idEmpresa);
    // The left join keeps an agent that the company's catalogue lacks, with empty description and
    // code. The key condition is spelled out with the R prefix instead of reusing kCondFuncao
    // because two tables are read.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT R.ID_RISCO, R.ID_AGENTE, R.TIPO_FREQ_CONTINUO, R.TIPO_FREQ_INTERM, "
                       "R.TIPO_FREQ_EVENTUAL, R.INSALUBRIDADE, R.PERICULOSIDADE, R.APOSENTADORIA, "
                       "A.DESCRICAO, A.CODIGO_ESOCIAL, A.VERSAO_ESOCIAL FROM LTCAT_RISCOS R "
                       "LEFT JOIN AGENTE A ON A.ID_EMPRESA = :E AND A.ID_AGENTE = R.ID_AGENTE WHERE "
                       "R.ID_CLIENTE = :C AND R.ID_LTCAT = :L AND R.ID_SETOR = :S AND R.ID_FUNCAO = :F"),
        p);
    QList<Risco> r;
    for (const auto& l : linhas) {
        const int agente = l.value(1).toInt();
        // The first row read for an agent wins. As a save rewrites the list from the grid, the
        // repeated rows disappear from the table then.
        if (std::any_of(r.begin(), r.end(), [&](const Risco& x) { return x.idAgente == agente; }))
            continue;
        Risco x;
        // Padding around the letter would defeat both the "X" test and the length test in
        // ordemDoRisco.
        x.risco = l.value(0).toString().trimmed();
        if (x.risco == QLatin1String("X"))
            x.risco = QStringLiteral("A");
        x.idAgente = agente;
        x.continuo = l.value(2).toInt() > 0;
        x.intermitente = l.value(3).toInt() > 0;
        x.eventual = l.value(4).toInt() > 0;
        x.insalubridade = l.value(5).toInt() == 1;
        x.periculosidade = l.value(6).toInt() == 1;
        x.aposentadoria = l.value(7).toInt() == 1;
        x.descAgente = l.value(8).toString();
        x.versaoeSocial = l.value(10).toString();
        // The agent's version is searched for inside "S-1.1", not the reverse: "S-1.1" and "1.1"
        // match, "S-1.0" does not. The empty test is needed because every string contains the
        // empty one.
        const bool versaoAtual = !x.versaoeSocial.isEmpty() && QStringLiteral("S-1.1").contains(x.versaoeSocial);
        x.codeSocial = (!somenteS1 || versaoAtual) ? l.value(9).toString() : QString();
        x.ordem = ordemDoRisco(x.risco);
        r.append(x);
    }
    // Agents equal in group and description keep the order in which they were read.
    std::stable_sort(r.begin(), r.end(), [](const Risco& a, const Risco& b) {
        if (a.ordem != b.ordem)
            return a.ordem < b.ordem;
        return a.descAgente.compare(b.descAgente, Qt::CaseInsensitive) < 0;
    });
    return r;
}

const QStringList& colunasEditaveis()
{
    // These names end up in the SET clause built by atualizaLinha, so this list decides what a
    // caller may write. GRAU_APOSENTADORIA_ESP_ANOS is left out because gravaFuncao computes it; a
    // value passed under that name is dropped.
    static const QStringList c { QStringLiteral("DT_VISITA"), QStringLiteral("JORNADA_TRABALHO"),
        QStringLiteral("IDENTIFICACAO_LOCAL_TRABALHO"), QStringLiteral("METODOLOGIA_OPCAO"),
        QStringLiteral("METODOLOGIA_DESCRICAO"), QStringLiteral("AVALIACOES"), QStringLiteral("OBS"),
        QStringLiteral("CONCLUSAO_EXPOSTO"), QStringLiteral("CONCLUSAO_DIREITO"), QStringLiteral("GRAU_INSALUBRIDADE"),
        QStringLiteral("GRAU_PERICULOSIDADE"), QStringLiteral("GRAU_APOSENTADORIA_ESPECIAL"),
        QStringLiteral("ANEXO_IV"), QStringLiteral("INFORM_COMPLEM"), QStringLiteral("LTCAT_PERTENCE_ANEXOIV"),
        QStringLiteral("ACORDO_ESPECIAL"), QStringLiteral("ACORDO_PORCENTAGEM"),
        QStringLiteral("ACORDO_NOME_FUNDAMENTO"), QStringLiteral("FOTO1") };
    return c;
}

namespace {
// The editable columns of `valores`, with the agreement's rule applied.
QVariantMap editaveis(const QVariantMap& valores)
{
    QVariantMap v;
    // A column the caller did not pass stays out of the result, and so out of the UPDATE. This
    // lets gravaCampos save a single field.
    for (const QString& col : colunasEditaveis())
        if (valores.contains(col))
            v.insert(col, valores.value(col));
    // With 2, the percentage and the legal basis name are cleared even when the caller did not
    // pass them. If ACORDO_ESPECIAL itself is absent, toInt gives 0 and nothing is forced.
    if (v.value(QStringLiteral("ACORDO_ESPECIAL")).toInt() == 2) {
        v.insert(QStringLiteral("ACORDO_PORCENTAGEM"), 0);
        v.insert(QStringLiteral("ACORDO_NOME_FUNDAMENTO"), QString());
    }
    return v;
}

void atualizaLinha(
    zk::data::Connection& c, const ChaveFuncao& chave, const QVariantMap& v, const QVariantMap& carregado)
{
    // Runs before the early return, so the row is checked even when there is nothing to write. It
    // must also precede the UPDATE, or the comparison would see the new values.
    zk::data::requireUnchanged(c, QStringLiteral("LTCAT_FUNCOES"), chave.mapa(), carregado, v.keys());
    if (v.isEmpty())
        return;
    QStringList sets;
    Params p = parametros(chave);
    for (auto it = v.begin(); it != v.end(); ++it) {
        // The V_ prefix keeps value binds apart from the key binds of kCondFuncao: OBS becomes
        // "OBS = :V_OBS".
        sets << it.key() + QStringLiteral(" = :V_") + it.key();
        p.insert(QStringLiteral("V_") + it.key(), it.value());
    }
    Sql::exec(
        c, QStringLiteral("UPDATE LTCAT_FUNCOES SET %1 WHERE ").arg(sets.join(QStringLiteral(", "))) + kCondFuncao, p);
}
} // namespace

void gravaCampos(
    zk::data::Connection& c, const ChaveFuncao& chave, const QVariantMap& valores, const QVariantMap& carregado)
{
    const QVariantMap v = editaveis(valores);
    escreve(c, [&] { atualizaLinha(c, chave, v, carregado); });
}

zk::data::LoadedList riscosGravados(zk::data::Connection& c, const ChaveFuncao& chave)
{
    // These are the columns escreveRiscos fills besides the key. One added there belongs here too,
    // or another desk's change to it would go unnoticed.
    return zk::data::loadList(c, QStringLiteral("LTCAT_RISCOS"), chave.mapa(),
        { QStringLiteral("ID_RISCO"), QStringLiteral("ID_AGENTE"), QStringLiteral("TIPO_FREQ_CONTINUO"),
            QStringLiteral("TIPO_FREQ_INTERM"), QStringLiteral("TIPO_FREQ_EVENTUAL"), QStringLiteral("INSALUBRIDADE"),
            QStringLiteral("PERICULOSIDADE"), QStringLiteral("APOSENTADORIA") });
}

zk::data::LoadedList anexoGravado(zk::data::Connection& c, const ChaveFuncao& chave)
{
    // The row's own number is loaded along with the item. gravaFuncao gives rewritten rows new
    // numbers, so even a rewrite with the same items shows as a change.
    return zk::data::loadList(c, QStringLiteral("ANEXO_IV_DEC3048_SEL"), chave.mapa(),
        { QStringLiteral("ID_CODIGO"), QStringLiteral("ITEM_SEL") });
}

void gravaFuncao(zk::data::Connection& c, const ChaveFuncao& chave, const QVariantMap& valores,
    const QVariantMap& carregado, const QList<Risco>& riscos, const std::optional<QList<int>>& selecaoAnexo,
    const ListasGravadas& gravadas)
{
    QVariantMap v = editaveis(valores);
    // The years must follow the text that will be in the row after the save: the new one when it
    // is being written, otherwise the one loaded.
    const QString anexo = v.contains(QStringLiteral("ANEXO_IV"))
        ? v.value(QStringLiteral("ANEXO_IV")).toString()
        : carregado.value(QStringLiteral("ANEXO_IV")).toString();
    // Added after editaveis, which would have filtered this column out.
    v.insert(QStringLiteral("GRAU_APOSENTADORIA_ESP_ANOS"), AnexoIV::anosDoTexto(anexo));

    escreve(c, [&] {
        // The function's row is locked by its check: the lists rewritten
        // below must be the ones the editor loaded.
        atualizaLinha(c, chave, v, carregado);
        // Both lists are checked before either is rewritten; checked later, they would be compared
        // with this save's own rows.
        zk::data::requireListUnchanged(c, gravadas.riscos);
        if (selecaoAnexo)
            zk::data::requireListUnchanged(c, gravadas.anexo);
        // nullopt leaves the stored selection alone, while an empty list deletes it.
        if (selecaoAnexo) {
            Sql::exec(c, QStringLiteral("DELETE FROM ANEXO_IV_DEC3048_SEL WHERE ") + kCondFuncao, parametros(chave));
            QList<int> gravados;
            for (int item : *selecaoAnexo) {
                // Repeated items are stored once: 3, 5, 3 writes 3 and 5.
                if (gravados.contains(item))
                    continue;
                gravados << item;
                Params s = parametros(chave);
                s.insert(QStringLiteral("ID"), Sql::nextId(c, QStringLiteral("CODIGO_ANEXO_IV_DEC3048_SEL")));
                s.insert(QStringLiteral("I"), item);
                Sql::exec(c,
                    QStringLiteral("INSERT INTO ANEXO_IV_DEC3048_SEL (ID_CODIGO, ITEM_SEL, ID_CLIENTE, ID_LTCAT, "
                                   "ID_SETOR, ID_FUNCAO) VALUES (:ID, :I, :C, :L, :S, :F)"),
                    s);
            }
        }
        escreveRiscos(c, chave, riscos);
    });
}

QList<Risco> eliminaRisco(zk::data::Connection& c, const ChaveFuncao& chave, QList<Risco> riscos, int indice,
    const zk::data::LoadedList& gravados)
{
    if (indice < 0 || indice >= riscos.size())
        throw zk::ValidationError(QStringLiteral("Arquivo vazio"));
    // `riscos` is the function's own copy, so the caller's grid is unchanged if the write below
    // throws.
    riscos.removeAt(indice);
    escreve(c, [&] {
        // The function's row serialises the writes of its agents.
        Sql::rows(c,
            QStringLiteral("SELECT ID_FUNCAO FROM LTCAT_FUNCOES WHERE ") + kCondFuncao + QStringLiteral(" WITH LOCK"),
            parametros(chave));
        zk::data::requireListUnchanged(c, gravados);
        // Writes every remaining row as it stands in the grid passed in, including edits not yet
        // saved. The stored list then differs from `gravados`, so the caller needs a new
        // riscosGravados before its next write.
        escreveRiscos(c, chave, riscos);
    });
    return riscos;
}

namespace {
struct TabelaEquipamento {
    QString tabela;
    QString coluna;
};
TabelaEquipamento tabelaDe(Equipamento tipo)
{
    switch (tipo) {
    case Equipamento::Epi:
        return { QStringLiteral("LTCAT_EPI"), QStringLiteral("ID_EPI") };
    case Equipamento::Epc:
        return { QStringLiteral("LTCAT_EPC"), QStringLiteral("ID_EPC") };
    case Equipamento::Instrumento:
        break;
    }
    // Instrumento leaves the switch to arrive here, so every path returns a table.
    return { QStringLiteral("LTCAT_INST_MEDICAO"), QStringLiteral("ID_INSTRUMENTO") };
}
} // namespace

void incluiEquipamento(
    zk::data::Connection& c, const ChaveFuncao& chave, Equipamento tipo, int id, const QDate& calibracao)
{
    const TabelaEquipamento t = tabelaDe(tipo);
    Params p = parametros(chave);
    p.insert(QStringLiteral("ID"), id);
    // The same item may exist under other functions; only a repeat under this full key is refused.
    const QString existe = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :ID AND ").arg(t.tabela, t.coluna) + kCondFuncao;
    if (Sql::value(c, existe, p).isValid())
        throw zk::ValidationError(QStringLiteral("Registro já lançado"));
    QString colunas = QStringLiteral("ID_CLIENTE, ID_LTCAT, ID_SETOR, ID_FUNCAO, ") + t.coluna;
    QString valores = QStringLiteral(":C, :L, :S, :F, :ID");
    // Only LTCAT_INST_MEDICAO receives the calibration date; for the other kinds the argument is
    // ignored. An invalid date is stored as NULL.
    if (tipo == Equipamento::Instrumento) {
        colunas += QStringLiteral(", DATA_CALIBRACAO");
        valores += QStringLiteral(", :D");
        p.insert(QStringLiteral("D"), calibracao.isValid() ? QVariant(calibracao) : QVariant());
    }
    escreve(
        c, [&] { Sql::exec(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.tabela, colunas, valores), p); });
}

void eliminaEquipamento(zk::data::Connection& c, const ChaveFuncao& chave, Equipamento tipo, int id)
{
    const TabelaEquipamento t = tabelaDe(tipo);
    Params p = parametros(chave);
    p.insert(QStringLiteral("ID"), id);
    // Removing an item that is not there changes nothing and raises no error.
    escreve(c, [&] {
        Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE %2 = :ID AND ").arg(t.tabela, t.coluna) + kCondFuncao, p);
    });
}

QList<int> selecaoAnexo(zk::data::Connection& c, const ChaveFuncao& chave)
{
    QList<int> r;
    // gravaFuncao draws an ID_CODIGO for each item in turn, so sorting by it follows the order in
    // which the items were saved.
    for (const auto& l : Sql::rows(c,
             QStringLiteral("SELECT ITEM_SEL FROM ANEXO_IV_DEC3048_SEL WHERE ") + kCondFuncao
                 + QStringLiteral(" ORDER BY ID_CODIGO"),
             parametros(chave)))
        r << l.value(0).toInt();
    return r;
}

} // namespace Ltcat
