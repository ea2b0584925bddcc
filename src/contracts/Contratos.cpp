/*
 * Validates, writes and deletes contracts, and keeps the rows that depend on them in step. grava
 * is the centre: it locks the client's row, lets validaGravacao check and settle the values,
 * writes the contract, and removes the "PCMSO" rows when the contract is charged per employee and
 * month. When an alteration changes the client, trocaCliente moves the open receivables before the
 * contract row is updated, and avisoTrocaCliente words the counts it leaves. The steps of a save
 * share one transaction, so an exception at any point undoes the earlier ones.
 */
#include "contracts/Contratos.h"

#include "core/GeralDominio.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using zk::ValidationError;

namespace Contratos {

namespace {

// The columns the registry writes; the others (QTD_FUNC, TIPO_TEXTO_PADRAO,
// VLR_TOTAL) belong to the clone and the services screen.
const QStringList& colunasGravadas()
{
    // grava builds the INSERT, the SET list and the comparison with the loaded values from this
    // one list, so a column added here is written and also checked for another desk's change. The
    // caller must then supply it, or an empty value is written.
    static const QStringList c { QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("DATA_INICIO"),
        QStringLiteral("DATA_FIM"), QStringLiteral("ILIMITADO"), QStringLiteral("QTD_EXAMES"), QStringLiteral("ATIVO"),
        QStringLiteral("DIA_VENCIMENTO"), QStringLiteral("VLR_CALCULO_POR_FUNC_MES"),
        QStringLiteral("CALCULO_POR_FUNC_MES"), QStringLiteral("CONSIDERAR_VALOR_MIN_PRIM_PARC"),
        QStringLiteral("VLR_MIN_PRIM_PARC"), QStringLiteral("CONSIDERAR_TEMPO_APOS_DEMISSAO"),
        QStringLiteral("TEMPO_APOS_DEMISSAO_DIAS"), QStringLiteral("CALCULO_POR_QTD_FUNC_MES"),
        QStringLiteral("QTD_MINIMA_CONSIDERAR"), QStringLiteral("VLR_COBRAR_LIMITE_QTD_MIN"),
        QStringLiteral("ESOCIAL_VLR_GERAR_XML"), QStringLiteral("ESOCIAL_VLR_ENVIAR_XML"),
        QStringLiteral("ESOCIAL_VLR_ENVIAR_2221") };
    return c;
}

// Just an exact upper-case "S" counts as on; a missing, null or lower-case value counts as off.
bool marcado(const QVariantMap& v, const char* coluna)
{
    return v.value(QString::fromLatin1(coluna)).toString() == u"S";
}

const QString& contratoJaLancado()
{
    static const QString m = QStringLiteral("Contrato já lançado.\nSelecione outro cliente.");
    return m;
}

// A rule switched on needs its value above 0; switched off, its values are 0.
void regra(QVariantMap& v, const char* chave, const QList<std::pair<const char*, const char*>>& valores)
{
    // The switch is rewritten as well, so a missing one is stored as "N". With it off, a leftover
    // 30 in a value column becomes 0; with it on, an empty or non-numeric value reads as 0 and is
    // refused. The error carries the column name, and the first bad value stops the check.
    const bool ligada = marcado(v, chave);
    v.insert(QString::fromLatin1(chave), ligada ? QStringLiteral("S") : QStringLiteral("N"));
    for (const auto& [coluna, mensagem] : valores) {
        const QString col = QString::fromLatin1(coluna);
        if (!ligada)
            v.insert(col, 0);
        else if (v.value(col).toDouble() <= 0)
            throw ValidationError(QString::fromUtf8(mensagem), col);
    }
}

// Moves the contract's receivables still to be billed to its new client,
// with the client's name in their note; counts what moved and what stayed.
void trocaCliente(zk::data::Connection& c, int idEmpresa, int idContrato, int novo, TrocaCliente& t)
{
    const QDate hoje = t.hoje.isValid() ? t.hoje : QDate::currentDate();
    // The dividing line is the first day of the current month, not today: on the 17th, an
    // instalment due on the 1st can still move, while one due on the last day of the previous
    // month stays.
    const QDate inicioMes(hoje.year(), hoje.month(), 1);
    const QString nome = Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"),
            novo } }).toString();
    // The fifth column counts the cash-book rows with the same service and due date; the cast
    // drops the time part, which would spoil the comparison. The match does not use the
    // instalment's code, so two instalments of one service due on the same day are both held back
    // by a single cash-book row. Receivables that already belong to the new client are not
    // selected and enter neither count.
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT r.CODIGO_SERVICO, r.CODIGO, r.DATA_VENCIMENTO, r.OBS, "
                       "(SELECT COUNT(*) FROM MOVIMENTACAO m WHERE m.ID_EMPRESA = r.ID_EMPRESA "
                       " AND m.CODIGO_CONTRATO = r.CODIGO_CONTRATO AND m.CODIGO_SERVICO = r.CODIGO_SERVICO "
                       " AND m.DATA_VENCIMENTO = CAST(r.DATA_VENCIMENTO AS DATE)) "
                       "FROM RECEBER r WHERE r.ID_EMPRESA = :E AND r.CODIGO_CONTRATO = :K AND r.ID_CLIENTE <> :C"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato }, { QStringLiteral("C"), novo } });
    static const QString kCliente = QStringLiteral("Cliente: ");
    for (const QSqlRecord& r : linhas) {
        const QDate vencimento = r.value(2).toDateTime().date();
        // An instalment without a due date is not held back by the month test; it moves unless the
        // cash book has a matching row.
        if (r.value(4).toInt() > 0 || (vencimento.isValid() && vencimento < inicioMes)) {
            ++t.mantidas;
            continue;
        }
        // The note is kept up to and including the last "Cliente: ", and whatever followed it
        // gives way to the new name: "Parcela 2 Cliente: A" becomes "Parcela 2 Cliente: B". The
        // result is cut to 150 characters. A note without that label stays as it was, and a null
        // one is written back as null.
        QString obs = r.value(3).toString();
        if (const qsizetype i = obs.lastIndexOf(kCliente); i >= 0)
            obs = (obs.left(i + kCliente.size()) + nome).left(150);
        Sql::exec(c,
            QStringLiteral("UPDATE RECEBER SET ID_CLIENTE = :C, OBS = :O WHERE ID_EMPRESA = :E "
                           "AND CODIGO_CONTRATO = :K AND CODIGO_SERVICO = :S AND CODIGO = :N"),
            { { QStringLiteral("C"), novo }, { QStringLiteral("O"), r.value(3).isNull() ? r.value(3) : QVariant(obs) },
                { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato },
                { QStringLiteral("S"), r.value(0) }, { QStringLiteral("N"), r.value(1) } });
        ++t.movidas;
    }
}

} // namespace

// Works from the counts trocaCliente filled in. With 0 moved and 2 kept, the first sentence still
// appears, saying 0, so that the second has something to follow.
QString avisoTrocaCliente(const TrocaCliente& t)
{
    if (t.movidas == 0 && t.mantidas == 0)
        return {};
    QString m = QStringLiteral("O cliente do contrato foi alterado: %1 parcela(s) do Contas a Receber passaram para o "
                               "novo cliente.")
                    .arg(t.movidas);
    if (t.mantidas > 0)
        m += QStringLiteral("\n\n%1 parcela(s) já faturada(s) ou baixada(s) no Fluxo de Caixa continuam com o cliente "
                            "anterior.")
                 .arg(t.mantidas);
    return m;
}

// The fixed condition's :EMPRESA takes its value from the entry of the same name in parametros;
// rename both together.
RegistryPesquisa::Lista listagem(int idEmpresa)
{
    RegistryPesquisa::Lista l;
    l.tabela = QStringLiteral("V_CONTRATO_LISTAGEM");
    l.chave = { QStringLiteral("ID_EMPRESA"), QStringLiteral("ID_CONTRATO") };
    l.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA AND CLIENTE_ATIVO = 'S'");
    l.parametros = { { QStringLiteral("EMPRESA"), idEmpresa } };
    return l;
}

// Works on a copy and stops at the first failure, so the order of the checks decides which message
// the operator sees. Callers must write the map it returns, not the one they passed in, because
// the switches and the values of unticked rules are settled there.
QVariantMap validaGravacao(
    zk::data::Connection& c, int idEmpresa, const QVariantMap& valores, bool incluindo, int contratoAlterado)
{
    QVariantMap v = valores;
    const int idCliente = v.value(QStringLiteral("CODIGO_CLIENTE")).toInt();
    if (idCliente == 0)
        throw ValidationError(QStringLiteral("Favor informar o Cliente"), QStringLiteral("CODIGO_CLIENTE"));
    if (v.value(QStringLiteral("DATA_INICIO")).isNull() || v.value(QStringLiteral("DATA_FIM")).isNull())
        throw ValidationError(
            QStringLiteral("Favor informar Data de Início e de Términoo do Contrato."), QStringLiteral("DATA_INICIO"));
    const QVariant outro = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_CONTRATO FROM CONTRATO WHERE ID_EMPRESA = :E AND CODIGO_CLIENTE = :C"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("C"), idCliente } });
    // When contract 12 keeps its client, the row found is 12 itself and passes. If it is moved to
    // a client whose contract is 20, the save is refused and the message names 20. When inserting,
    // finding a contract is enough to refuse.
    if (outro.isValid()) {
        if (incluindo)
            throw ValidationError(contratoJaLancado(), QStringLiteral("CODIGO_CLIENTE"));
        if (outro.toInt() != contratoAlterado)
            throw ValidationError(QStringLiteral("Você está tentando alterar o cliente deste Contrato para um outro ja "
                                                 "existente, lançado no Contrato: ")
                    + outro.toString(),
                QStringLiteral("CODIGO_CLIENTE"));
    }
    regra(v, "CALCULO_POR_FUNC_MES",
        { { "VLR_CALCULO_POR_FUNC_MES", "O valor por Funcionário/Mês deve ser maior que 0." } });
    regra(v, "CALCULO_POR_QTD_FUNC_MES",
        { { "QTD_MINIMA_CONSIDERAR", "A quantidade limite a considerar deve ser maior que 0." },
            { "VLR_COBRAR_LIMITE_QTD_MIN",
                "O valor a cobrar após atingir a quantidade limite deve ser maior que 0." } });
    regra(v, "CONSIDERAR_VALOR_MIN_PRIM_PARC",
        { { "VLR_MIN_PRIM_PARC", "O Valor Mínimo Primeira Parcela deve ser maior que 0." } });
    regra(v, "CONSIDERAR_TEMPO_APOS_DEMISSAO",
        { { "TEMPO_APOS_DEMISSAO_DIAS", "Qtd dias a considerar após a demissão deve ser maior que 0." } });
    // A null or non-numeric day reads as 0 and gets the "please inform" message; 31 is still
    // accepted, 32 is not.
    const int dia = v.value(QStringLiteral("DIA_VENCIMENTO")).toInt();
    if (dia < 1)
        throw ValidationError(
            QStringLiteral("Favor informar o dia propício para efetuar o pagamento"), QStringLiteral("DIA_VENCIMENTO"));
    if (dia > 31)
        throw ValidationError(
            QStringLiteral("Dia propício para efeturar o pagamento inválido.\nDeve estar entre 1 e 31"),
            QStringLiteral("DIA_VENCIMENTO"));
    // This comes before the zeroing below, so a negative quantity is refused even when one of the
    // two rules would have replaced it with 0.
    if (v.value(QStringLiteral("QTD_EXAMES")).toInt() < 0)
        throw ValidationError(QStringLiteral("Qtd de Exames inválida"), QStringLiteral("QTD_EXAMES"));
    // regra has already written both switches as "S" or "N" by now. Either one being on is enough
    // to drop the exam quantity.
    if (marcado(v, "CONSIDERAR_VALOR_MIN_PRIM_PARC") || marcado(v, "CONSIDERAR_TEMPO_APOS_DEMISSAO"))
        v.insert(QStringLiteral("QTD_EXAMES"), 0);
    for (const char* s : { "ILIMITADO", "ATIVO" })
        v.insert(QString::fromLatin1(s), marcado(v, s) ? QStringLiteral("S") : QStringLiteral("N"));
    return v;
}

// The same test decides the purge in grava, so the question put to the operator and the deletion
// depend on one condition.
bool calculaPorFuncionarioMes(const QVariantMap& valores)
{
    return marcado(valores, "CALCULO_POR_FUNC_MES");
}

// The text describes the purge grava carries out; change the two together.
QString perguntaFuncionarioMes()
{
    return QStringLiteral("Você está gravando um contrato com a opção CALCULAR POR FUNCIONÁRIO MÊS.\n\n"
                          "Lembre-se que ao efetuar esta gravação serão excluídostodos os lançamentos efetuados como "
                          "PCMSO,\ntanto nos Serviços, Itens de Serviços,\nContas a Receber e Movimentações já "
                          "baixadas\n\nTenha certeza deste confirmação.");
}

// validaGravacao must run after the lock, since its search for another contract of the client is
// what the lock protects. The lock uses the client in the incoming values, so an alteration that
// changes the client locks the new one.
QVariantMap grava(zk::data::Connection& c, int idEmpresa, const QVariantMap& valores, bool incluindo,
    int contratoAlterado, const QVariantMap& carregados, TrocaCliente* troca)
{
    zk::data::Transaction t(c);
    // The client's row locked first: two desks saving a contract for one
    // client take turns, and the second one's check sees the first's row.
    Sql::value(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE ID_CLIENTE = :C WITH LOCK"),
        { { QStringLiteral("C"), valores.value(QStringLiteral("CODIGO_CLIENTE")).toInt() } });
    const QVariantMap v = validaGravacao(c, idEmpresa, valores, incluindo, contratoAlterado);
    // The number is drawn after the checks, so a refused insert asks for none. An alteration takes
    // its id from ID_CONTRATO in the values.
    const int id = incluindo ? int(Sql::nextId(c, QStringLiteral("CODIGO_CONTRATO")))
                             : v.value(QStringLiteral("ID_CONTRATO")).toInt();
    const QVariantMap chave { { QStringLiteral("ID_EMPRESA"), idEmpresa }, { QStringLiteral("ID_CONTRATO"), id } };
    QVariantMap p = chave;
    // cols starts with the key because the INSERT needs it; sets does not, so an UPDATE cannot
    // change the key. Each pass adds one assignment, such as "ATIVO = :ATIVO", and the value it
    // binds.
    QStringList sets, cols { QStringLiteral("ID_EMPRESA"), QStringLiteral("ID_CONTRATO") };
    for (const QString& col : colunasGravadas()) {
        p.insert(col, v.value(col));
        cols << col;
        sets << QStringLiteral("%1 = :%1").arg(col);
    }
    {
        if (incluindo) {
            Sql::exec(c,
                QStringLiteral("INSERT INTO CONTRATO (%1) VALUES (:%2)")
                    .arg(cols.join(QStringLiteral(", ")), cols.join(QStringLiteral(", :"))),
                p);
        } else {
            // Compared before anything is written, and over the same columns the UPDATE
            // overwrites, so another desk's change to one of them is not lost.
            zk::data::requireUnchanged(c, QStringLiteral("CONTRATO"), chave, carregados, colunasGravadas());
            // The former client is read from the stored row, inside the transaction, and not from
            // what the screen had loaded.
            const int antes = Sql::value(c,
                QStringLiteral("SELECT CODIGO_CLIENTE FROM CONTRATO WHERE ID_EMPRESA = :E AND ID_CONTRATO = :K"),
                { { QStringLiteral("E"), idEmpresa },
                    { QStringLiteral("K"),
                        id } }).toInt();
            if (const int novo = v.value(QStringLiteral("CODIGO_CLIENTE")).toInt(); antes != novo) {
                TrocaCliente local;
                // Within this block t names the counters and hides the transaction; the commit
                // further down is again the transaction's. The counters are reset so that a struct
                // used for an earlier save does not add up.
                TrocaCliente& t = troca ? *troca : local;
                t.movidas = t.mantidas = 0;
                trocaCliente(c, idEmpresa, id, novo, t);
            }
            // If the row is gone, the exception also undoes the receivables moved just above.
            if (Sql::execAffected(c,
                    QStringLiteral(
                        "UPDATE CONTRATO SET %1 WHERE ID_EMPRESA = :ID_EMPRESA AND ID_CONTRATO = :ID_CONTRATO")
                        .arg(sets.join(QStringLiteral(", "))),
                    p)
                != 1)
                throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
        }
    }
    // Applies to inserts and alterations alike, though a newly drawn id normally has no such rows
    // yet. It uses v, the settled values, so it agrees with the switch that was written.
    if (calculaPorFuncionarioMes(v)) {
        const QVariantMap k { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), id } };
        Sql::exec(c,
            QStringLiteral(
                "DELETE FROM MOVIMENTACAO WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K AND CODIGO_SERVICO = 'PCMSO'"),
            k);
        Geral::DeletaReceber(c, idEmpresa, id, QStringLiteral("PCMSO"));
        Sql::exec(c,
            QStringLiteral("DELETE FROM CONTRATO_SERVICOS WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K "
                           "AND CODIGO_SERVICO = 'PCMSO'"),
            k);
        Geral::DeletaItens(c, idEmpresa, id, QStringLiteral("PCMSO"));
    }
    t.commit();
    return chave;
}

// The dependent rows go first and the contract last, when its row count shows whether it still
// existed. If it did not, the exception undoes the deletions before it.
void elimina(zk::data::Connection& c, int idEmpresa, int idContrato)
{
    zk::data::Transaction t(c);
    Geral::DeletaReceber(c, idEmpresa, idContrato, QString());
    Geral::DeletaItens(c, idEmpresa, idContrato, QString());
    Geral::DeletaServicos(c, idEmpresa, idContrato);
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM CONTRATO WHERE ID_EMPRESA = :E AND ID_CONTRATO = :K"),
            { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato } })
        != 1)
        throw zk::Error(QStringLiteral("O registro não existe mais no banco de dados."));
    t.commit();
}

// The query selects a constant, so a valid result means that a row exists, whatever its columns
// hold.
bool temServicos(zk::data::Connection& c, int idEmpresa, int idContrato)
{
    return Sql::value(c,
        QStringLiteral("SELECT FIRST 1 1 FROM CONTRATO_SERVICOS WHERE ID_EMPRESA = :E AND CODIGO_CONTRATO = :K"),
        { { QStringLiteral("E"), idEmpresa }, { QStringLiteral("K"), idContrato } })
        .isValid();
}

// The client's name is filled in last, so a "%" sequence inside it is not taken for one of the
// numbered markers.
QString perguntaServicos(int idContrato, int idCliente, const QString& razaoSocial)
{
    return QStringLiteral("O Contrato: \n\nCódigo Contrato: %1\nCódigo Cliente: %2\nRazão Social: %3\n\n"
                          "não possui serviços cadastrados.\nDeseja cadastrar os serviços?")
        .arg(idContrato)
        .arg(idCliente)
        .arg(razaoSocial);
}

Cliente cliente(zk::data::Connection& c, int idCliente)
{
    Cliente r;
    const QVariant nome = Sql::value(c, QStringLiteral("SELECT RAZAO_SOCIAL FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), idCliente } });
    // An unknown client returns here with achou false and 0 employees, without running the count.
    if (!nome.isValid())
        return r;
    r.achou = true;
    r.razaoSocial = nome.toString();
    // Both marks must be blank, and blank may be stored as null or as empty text, hence the two
    // tests for each column.
    r.empregados = Sql::value(c,
        QStringLiteral("SELECT COUNT(*) FROM EMPREGADO WHERE ID_CLIENTE = :C "
                       "AND (DEMITIDO IS NULL OR DEMITIDO = '') AND (TRANSF IS NULL OR TRANSF = '')"),
        { { QStringLiteral("C"), idCliente } })
                       .toInt();
    return r;
}

} // namespace Contratos
