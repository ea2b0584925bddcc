/*
 * Reads and changes the PGR_AVALIACOES rows of a GHE, each addressed by the five key columns of
 * the GHE plus ID_AVALIACAO. Each write to that table opens a transaction and has
 * PGR::exigeUltimaRevisao check the revision inside it, so a refusal leaves before commit(). abre
 * and grava work as a pair on one data set: the first loads the row and puts it in edit, the
 * second posts it. inclui takes its texts from garantePadroes, and both loop over kPadroes, which
 * ties each parameter to its built-in text and measurement column.
 */
#include "pgr/AvaliacoesPGR.h"

#include "core/TabelaParametros.h"
#include "pgr/GHEEdicao.h"
#include "pgr/InventarioPGR.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/data/TextCheck.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace AvaliacoesPGR {

namespace {

// The placeholders are the ones PGR::parametros binds. The columns carry no alias, so this suits
// statements on one table; lista, which joins CLIENTE_SETOR, writes its own condition.
const QString kDaGHE
    = QStringLiteral("ID_CLIENTE = :C AND ID_CODIGO = :R AND REVISAO_ANO_MES = :M AND ID_SETOR = :S AND ID_GHE = :G");

// Callers add what else their statement needs to the returned set: inclui adds :L and the default
// texts, move adds :NS and :NG.
zk::data::Params chave(const GHE& g, int idAvaliacao)
{
    zk::data::Params p = PGR::parametros(g);
    p.insert(QStringLiteral("A"), idAvaliacao);
    return p;
}

// A default, its PARAMETROS_GERAIS column, the built-in text and the
// measurement column it fills.
struct Padrao {
    QLatin1StringView parametro;
    QString (ParametrosGerais::*le)(QString) const;
    // Holds accented letters, so it is read with QString::fromUtf8; fromLatin1 would garble
    // "LUXÍMETRO".
    const char* fixo;
    // Serves also as the placeholder name in the INSERT of inclui, so it must be a plain column
    // name.
    const char* coluna;
    QString Padroes::*campo;
};
// Another default takes a row here and a member in Padroes; the loops that store, read and insert
// the defaults then pick it up.
const Padrao kPadroes[] = {
    { TabelaParametros::G::MEDICAO_APARECLHO_RUIDO, &ParametrosGerais::MEDICAO_APARECLHO_RUIDO, "DECIBELÍMETRO",
        "RUIDO_INSTRUMENTO", &Padroes::ruidoInstrumento },
    { TabelaParametros::G::MEDICAO_METODOLOGIA_RUIDO, &ParametrosGerais::MEDICAO_METODOLOGIA_RUIDO, "DECIBELIMETRIA",
        "RUIDO_METODOLOGIA", &Padroes::ruidoMetodologia },
    { TabelaParametros::G::MEDICAO_APARECLHO_ILUMINANCIA, &ParametrosGerais::MEDICAO_APARECLHO_ILUMINANCIA, "LUXÍMETRO",
        "ILU_INSTRUMENTOQ", &Padroes::iluInstrumento },
    { TabelaParametros::G::MEDICAO_METODOLOGIA_ILUMINANCIA, &ParametrosGerais::MEDICAO_METODOLOGIA_ILUMINANCIA,
        "LUXIMETRIA", "ILU_METODOLOGIA", &Padroes::iluMetodologia },
    { TabelaParametros::G::MEDICAO_APARECLHO_TEMPERATURA, &ParametrosGerais::MEDICAO_APARECLHO_TEMPERATURA,
        "TERMÔMETRO", "TEMP_INSTRUMENTO", &Padroes::tempInstrumento },
    { TabelaParametros::G::MEDICAO_METODOLOGIA_TEMPERATURA, &ParametrosGerais::MEDICAO_METODOLOGIA_TEMPERATURA, "IBUTG",
        "TEMP_METODOLOGIA", &Padroes::tempMetodologia },
};

// Calls the getter through its member pointer. The trim makes a parameter of blanks count as
// empty, so the built-in text replaces it.
QString valorParametro(const ParametrosGerais& p, const Padrao& x)
{
    return (p.*x.le)(QString()).trimmed();
}

} // namespace

// The LEFT JOIN serves the sort alone and keeps a measurement whose sector has no CLIENTE_SETOR
// row. The id comes last so that equal places, such as several still at ".", keep a fixed order.
QList<Linha> lista(zk::data::Connection& c, const GHE& g)
{
    QList<Linha> l;
    const auto rows = Sql::rows(c,
        QStringLiteral("SELECT A.ID_AVALIACAO, A.LOCAL_AVALIADO FROM PGR_AVALIACOES A LEFT JOIN CLIENTE_SETOR S ON "
                       "S.ID_CLIENTE = A.ID_CLIENTE AND S.CODIGO = A.ID_SETOR WHERE A.ID_CLIENTE = :C AND "
                       "A.ID_CODIGO = :R AND A.REVISAO_ANO_MES = :M AND A.ID_SETOR = :S AND A.ID_GHE = :G "
                       "ORDER BY S.DESCRICAO, A.LOCAL_AVALIADO, A.ID_AVALIACAO"),
        PGR::parametros(g));
    for (const QSqlRecord& r : rows)
        l.append({ r.value(0).toInt(), r.value(1).toString().trimmed() });
    return l;
}

// Works in two passes: the first stores the missing texts, the second reads the parameters again
// and still falls back on the built-in text. The result is thus complete even when the UPDATE
// failed. Only the first pass is guarded; an error in the second read reaches the caller.
Padroes garantePadroes(zk::data::Connection& c)
{
    try {
        zk::data::Transaction tr(c);
        const ParametrosGerais p = ParametrosGerais::le(c);
        // The column name cannot be a bound parameter, so it comes from kPadroes through arg(),
        // while the text itself is bound.
        for (const Padrao& x : kPadroes)
            if (valorParametro(p, x).isEmpty())
                Sql::exec(c, QStringLiteral("UPDATE PARAMETROS_GERAIS SET %1 = :V").arg(x.parametro),
                    { { QStringLiteral("V"), QString::fromUtf8(x.fixo) } });
        tr.commit();
    } catch (const zk::Error&) {
        // The defaults are a convenience: the measurement is created anyway.
    }
    const ParametrosGerais p = ParametrosGerais::le(c);
    Padroes r;
    for (const Padrao& x : kPadroes) {
        const QString v = valorParametro(p, x);
        // A blank MEDICAO_METODOLOGIA_TEMPERATURA gives "IBUTG" in tempMetodologia; any other text
        // is given trimmed.
        r.*x.campo = v.isEmpty() ? QString::fromUtf8(x.fixo) : v;
    }
    return r;
}

// The revision is checked twice. The first check refuses before garantePadroes can write to
// PARAMETROS_GERAIS; the second, inside the transaction, covers a revision created in the
// meantime.
int inclui(zk::data::Connection& c, const GHE& g)
{
    PGR::exigeUltimaRevisao(c, g.revisao);
    // Without a hazard row the measurement would sit under a key no list reads.
    if (!GHEEdicao::temPerigos(c, g))
        throw zk::ValidationError(kSemPerigo);
    // Runs before the transaction below because it opens and commits one of its own.
    const Padroes d = garantePadroes(c);
    // A parameter may be longer than the measurement's column: keep what fits.
    const auto colunas = zk::data::textColumns(c, QStringLiteral("PGR_AVALIACOES"));
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    const int id = int(Sql::nextId(c, QStringLiteral("CODIGO_AVALIACOES")));
    zk::data::Params p = chave(g, id);
    p.insert(QStringLiteral("L"), kLocalProvisorio);
    QStringList nomes, valores;
    for (const Padrao& x : kPadroes) {
        const QString coluna = QString::fromLatin1(x.coluna);
        // A length of 0 sets no limit and the text goes in whole. With a length of 10,
        // "DECIBELÍMETRO" is stored as "DECIBELÍME".
        const int n = colunas.value(coluna).length;
        const QString v = d.*x.campo;
        nomes << coluna;
        // Naming the placeholder after the column keeps the column list, the value list and the
        // parameters in step.
        valores << QStringLiteral(":") + coluna;
        p.insert(coluna, n > 0 ? v.left(n) : v);
    }
    Sql::exec(c,
        QStringLiteral("INSERT INTO PGR_AVALIACOES (ID_CLIENTE, ID_CODIGO, REVISAO_ANO_MES, ID_SETOR, ID_GHE, "
                       "ID_AVALIACAO, LOCAL_AVALIADO, RUIDO_OCORRENCIA, ILU_OCORRENCIA, TEMP_OCORRENCIA, %1) VALUES "
                       "(:C, :R, :M, :S, :G, :A, :L, 0, 0, 0, %2)")
            .arg(nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
        p);
    tr.commit();
    return id;
}

// Deletes by the full key, not by the id alone: a copied revision keeps the source's ids, so the
// id alone would reach rows of other revisions too.
void elimina(zk::data::Connection& c, const GHE& g, int idAvaliacao)
{
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, g.revisao);
    Sql::exec(c, QStringLiteral("DELETE FROM PGR_AVALIACOES WHERE %1 AND ID_AVALIACAO = :A").arg(kDaGHE),
        chave(g, idAvaliacao));
    tr.commit();
}

// The first entry is the fallback of abre, which compares the stored text exactly. Respelling an
// entry would make abre replace the value of rows saved with the old text.
const QStringList& tamanhosParticulas()
{
    static const QStringList l { QStringLiteral("PARTICULADO INALÁVEL"), QStringLiteral("PARTICULADO TORÁCICO"),
        QStringLiteral("PARTICULADO RESPIRÁVEL"), QStringLiteral("PARTICULADO TOTAL") };
    return l;
}

// The position is the stored code, so reordering the list would change the meaning of saved rows.
// The 0 that inclui writes reads as "Contínuo".
const QStringList& ocorrencias()
{
    static const QStringList l { QStringLiteral("Contínuo"), QStringLiteral("Intermitente"),
        QStringLiteral("Eventual") };
    return l;
}

// The changes made here to the place and the particle size stay in the data set until grava posts
// it.
void abre(zk::data::DataSet& ds, const GHE& g, int idAvaliacao)
{
    ds.setSql(QStringLiteral("SELECT * FROM PGR_AVALIACOES WHERE %1 AND ID_AVALIACAO = :A").arg(kDaGHE));
    ds.setTable(QStringLiteral("PGR_AVALIACOES"),
        { QStringLiteral("ID_CLIENTE"), QStringLiteral("ID_CODIGO"), QStringLiteral("REVISAO_ANO_MES"),
            QStringLiteral("ID_SETOR"), QStringLiteral("ID_GHE"), QStringLiteral("ID_AVALIACAO") });
    ds.setParams(chave(g, idAvaliacao));
    ds.open();
    // The measurement may have been deleted or moved to another GHE since the list was read.
    if (ds.isEmpty())
        throw zk::Error(QStringLiteral("A avaliação não existe mais. Carregue a lista novamente."));
    ds.edit();
    // Left at ".", the place would pass the empty check of grava; emptied, it forces the operator
    // to type a real one.
    if (ds.value(QStringLiteral("LOCAL_AVALIADO")).toString().trimmed() == kLocalProvisorio)
        ds.setValue(QStringLiteral("LOCAL_AVALIADO"), QString());
    const QString tamanho = ds.value(QStringLiteral("POEIRA_TAMANHO_PARTICULAS")).toString().trimmed();
    // A null size reads as an empty text, which is not in the list, so such a row opens as
    // "PARTICULADO INALÁVEL".
    if (!tamanhosParticulas().contains(tamanho))
        ds.setValue(QStringLiteral("POEIRA_TAMANHO_PARTICULAS"), tamanhosParticulas().constFirst());
}

// Expects the data set as abre left it, in edit, and on the connection c, since the transaction
// that covers post() is opened there.
void grava(zk::data::Connection& c, zk::data::DataSet& ds, const GHE& g)
{
    if (ds.value(QStringLiteral("LOCAL_AVALIADO")).toString().trimmed().isEmpty())
        throw zk::ValidationError(kLocalNaoInformado, QStringLiteral("LOCAL_AVALIADO"));
    zk::data::Transaction tr(c);
    // A newer revision may have been created while the form was open.
    PGR::exigeUltimaRevisao(c, g.revisao);
    // The row was opened by its key, which the form never edits.
    ds.post();
    tr.commit();
}

// The description goes in with the last arg(), so a "%1" typed in it stays as text. The width of 6
// is a minimum: 1234567 is printed whole.
QString textoCodigo(int codigo, const QString& descricao)
{
    return QStringLiteral("%1 - %2").arg(codigo, 6, 10, QLatin1Char('0')).arg(descricao);
}

// Leaving out the whole origin sector is stricter than validaMove, which refuses only the very
// same GHE.
QList<Destino> setoresDestino(zk::data::Connection& c, int idCliente, int idSetorOrigem)
{
    QList<Destino> l;
    for (const InventarioPGR::Setor& s : InventarioPGR::setores(c, idCliente))
        if (s.codigo != idSetorOrigem)
            l.append({ s.codigo, textoCodigo(s.codigo, s.descricao) });
    return l;
}

// Pass the origin's revision: move refuses a destination of any other.
QList<Destino> ghesDestino(zk::data::Connection& c, const PGR::Revisao& r, int idSetor)
{
    QList<Destino> l;
    for (const InventarioPGR::LinhaGHE& g : InventarioPGR::ghes(c, r, idSetor))
        l.append({ g.chave.idGhe, textoCodigo(g.chave.idGhe, g.descricao) });
    return l;
}

// One refusal covers the whole list. With ids 5 and 8 and a destination that already has 8, it
// throws for 8, and 5 is not moved either, because move validates before its first UPDATE.
void validaMove(zk::data::Connection& c, const GHE& origem, const GHE& destino, const QList<int>& ids)
{
    if (ids.isEmpty())
        throw zk::ValidationError(QStringLiteral("Você deve selecionar pelo menos uma avaliação."));
    if (origem == destino)
        throw zk::ValidationError(QStringLiteral("Setor/GHE origem/destino iguais"));
    // A copied revision keeps the source's ids, so two GHEs may share one.
    for (int id : ids)
        if (Sql::value(c,
                QStringLiteral("SELECT COUNT(*) FROM PGR_AVALIACOES WHERE %1 AND ID_AVALIACAO = :A").arg(kDaGHE),
                chave(destino, id))
                .toInt()
            > 0)
            throw zk::ValidationError(QStringLiteral("O GHE destino já tem uma avaliação com o código %1. Nenhuma "
                                                     "avaliação foi remanejada.")
                                          .arg(id));
}

QString perguntaMove(
    const QString& setorOrigem, const QString& gheOrigem, const QString& setorDestino, const QString& gheDestino)
{
    return QStringLiteral("Todas as avaliações selecionadas seram remanejadas.\nDe Setor   : ") + setorOrigem
        + QStringLiteral("\n     GHE   : ") + gheOrigem + QStringLiteral("\nPara Setor : ") + setorDestino
        + QStringLiteral(".\n     GHE   : ") + gheDestino
        + QStringLiteral(".\nATENÇÃO: o processo é irreversível.\n\nTem certeza do procedimento?");
}

// Only ID_SETOR and ID_GHE change; the measurement keeps its id and its values.
void move(zk::data::Connection& c, const GHE& origem, const GHE& destino, const QList<int>& ids)
{
    // The UPDATE leaves ID_CODIGO and REVISAO_ANO_MES alone, so a destination of another revision
    // would put the rows under a key that mixes the two.
    if (!(origem.revisao == destino.revisao))
        throw zk::Error(QStringLiteral("O GHE destino é de outra revisão do PGR."));
    zk::data::Transaction tr(c);
    PGR::exigeUltimaRevisao(c, origem.revisao);
    // Runs inside the transaction, just before the updates, so that move does not rely on a check
    // its caller made earlier.
    validaMove(c, origem, destino, ids);
    for (int id : ids) {
        zk::data::Params p = chave(origem, id);
        // The destination needs names of its own, because :S and :G already bind the origin in the
        // WHERE.
        p.insert(QStringLiteral("NS"), destino.idSetor);
        p.insert(QStringLiteral("NG"), destino.idGhe);
        Sql::exec(c,
            QStringLiteral("UPDATE PGR_AVALIACOES SET ID_SETOR = :NS, ID_GHE = :NG WHERE %1 AND ID_AVALIACAO = :A")
                .arg(kDaGHE),
            p);
    }
    // A single commit for the whole list: an error on one id leaves none of them moved.
    tr.commit();
}

} // namespace AvaliacoesPGR
