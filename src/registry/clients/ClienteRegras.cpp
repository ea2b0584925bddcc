/*
 * Holds the rules for checking, saving and deleting a client, and for a few values derived from
 * its contracts and activity. salva runs valida first, builds its SQL from the map valida returns,
 * and then writes the activity's risk, the client row, its eSocial group and its agenda entry or
 * periods in one transaction. The name is checked twice, the second time under a lock taken inside
 * that transaction. Deletion is also in two steps: verificaEliminacao gives the operator a reason
 * to refuse, and elimina repeats part of those checks beside the DELETE. Refusals tied to a field
 * are thrown as zk::ValidationError with the column's name.
 */
#include "registry/clients/ClienteRegras.h"

#include "core/GeralDocumentos.h"
#include "core/GeralPCMSO.h"
#include "core/GeralPrecos.h"
#include "core/GeralTextos.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"
#include "registry/clients/CadastrosClientes.h"

#include <QDateTime>
#include <QSet>
#include <QSqlRecord>

using zk::data::Connection;
using zk::data::Transaction;
namespace Sql = zk::data::Sql;

namespace ClienteRegras {

namespace {

// The position in this list is the item number that naturezaJuridica and itemNaturezaJuridica
// translate, so reordering it changes what a stored code shows as. The last entry, 4, is the
// catch-all.
const QStringList kNaturezas = {QStringLiteral("101-5"), QStringLiteral("104-0"), QStringLiteral("107-4"),
                                QStringLiteral("116-3"), QStringLiteral("OUTRA")};

// Columns that other subsystems keep: the client screen never writes them.
const QSet<QString>& colunasDeOutros()
{
    // Built on the first call and kept. The names are in capitals because salva looks them up
    // after toUpper().
    static const QSet<QString> s = [] {
        QSet<QString> r;
        for (const char* n :
             {"QTD_FUNCIONARIOS", "COD_SERVICOS", "PROX_PERIODICO_JAN", "PROX_PERIODICO_FEV", "PROX_PERIODICO_MAR",
              "PROX_PERIODICO_ABR", "PROX_PERIODICO_MAI", "PROX_PERIODICO_JUN", "PROX_PERIODICO_JUL",
              "PROX_PERIODICO_AGO", "PROX_PERIODICO_SET", "PROX_PERIODICO_OUT", "PROX_PERIODICO_NOV",
              "PROX_PERIODICO_DEZ", "MES_PCMSO", "LOGO_CLIENTE_OBRA", "TURNO_DE_TRABALHO_ADM", "TURNO_DE_TRAB_PROD",
              "IRRF", "FATURA_A_VISTA", "VENCIMENTO", "SUBCONTRATADA_CONTATO1", "SUBCONTRATADA_CONTATO2",
              "ULTIMO_ATENDIMENTO_DATA", "ESOCIAL_S_2240_SITUACAO", "PCMSO_SITUACAO", "PGR_SITUACAO",
              "ESOCIAL_S_2220_SITUACAO", "PGR_PRAZO", "ESOCIAL_S_2240_PRAZO", "ESOCIAL_S_2210_PRAZO", "PCMSO_PRAZO",
              "QTD_EMP_TOTAL", "QTD_EMP_MASC", "QTD_EMP_FEM", "QTD_MEN_APRENDIZ", "QTD_EMP_CALCULO_MANUAL",
              "TEXTO_PADRAO_PGR_SEL", "TEXTO_PADRAO_LTCAT_SEL", "TEXTO_PADRAO_PCMSO_SEL", "EMAIL_FINANCEIRO"})
            r.insert(QString::fromLatin1(n));
        return r;
    }();
    return s;
}

// A column missing from the map reads as empty, the same as a null or blank one.
QString texto(const QVariantMap& m, const char* coluna)
{
    return m.value(QString::fromLatin1(coluna)).toString().trimmed();
}

// Missing, null and non-numeric values all read as 0, which the checks below treat as "not filled
// in".
int inteiro(const QVariantMap& m, const char* coluna)
{
    return m.value(QString::fromLatin1(coluna)).toInt();
}

// The queries passed here select the constant 1, so a valid value means that a row was found,
// whatever its columns hold.
bool existe(Connection& c, const QString& sql, const QVariantMap& p)
{
    return Sql::value(c, sql, p).isValid();
}

const QString& razaoJaCadastrada(bool incluindo)
{
    static const QString inclusao = QStringLiteral("Razão Social já cadastrada.");
    static const QString alteracao
        = QStringLiteral("Você está tentando alterar esta Razão Social para a de um cliente já cadastrado.");
    return incluindo ? inclusao : alteracao;
}

// Another client holds the name. An alteration is refused only when it is a
// rename: a client whose name another also holds (pairs from before, or two
// desks that included it at once) can still be saved. The names compare in
// the database, as its collation sees them (case and accents aside).
void recusaRazaoRepetida(Connection& c, const QString& razao, int id, bool incluindo, const QVariant& anterior)
{
    QString sql
        = QStringLiteral("SELECT FIRST 1 1 FROM CLIENTE WHERE RAZAO_SOCIAL = :RAZAO_SOCIAL AND ID_CLIENTE <> :ID");
    QVariantMap p { { QStringLiteral("RAZAO_SOCIAL"), razao }, { QStringLiteral("ID"), id } };
    if (!incluindo) {
        // With client 7 already named ALFA, saving another ALFA under its unchanged name finds
        // nothing and passes, while renaming BETA to ALFA finds client 7 and is refused. IS
        // DISTINCT FROM also works when the earlier name is null; with <> the condition would be
        // unknown and the duplicate would slip by.
        sql += QStringLiteral(" AND RAZAO_SOCIAL IS DISTINCT FROM :ANTERIOR");
        // The null is given the type of a string, so the parameter stays a text one in both cases.
        p.insert(QStringLiteral("ANTERIOR"),
            anterior.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(anterior.toString().trimmed()));
    }
    if (existe(c, sql, p))
        throw zk::ValidationError(razaoJaCadastrada(incluindo), QStringLiteral("RAZAO_SOCIAL"));
}

// Whether the save gives the client a name it did not have: an inclusion,
// or a rename. Compared as the database does, near enough: a doubtful case
// counts as a rename and only takes the name's lock.
bool novoNome(const QString& razao, const QVariant& anterior, bool incluindo)
{
    // "São João" and "SAO JOAO " become the same text, so a change of accents, case or outer
    // spaces is not a rename.
    const auto normal = [](const QString& t) { return Geral::RemoveAcentos(t.trimmed()).toUpper(); };
    return incluindo || anterior.isNull() || normal(razao) != normal(anterior.toString());
}

// The name locked until the commit (CLIENTE_RAZAO_SOCIAL): a desk writing
// the same name meanwhile waits, and when that desk commits, this one is
// refused (the key it waited on is taken or was changed).
void reservaRazao(Connection& c, const QString& razao, bool incluindo)
{
    // Must run inside the caller's transaction, since the lock lasts only as long as that
    // transaction does. MATCHING makes a name already in the table an update of its row, so a name
    // used before does not fail by itself.
    try {
        Sql::exec(c,
            QStringLiteral(
                "UPDATE OR INSERT INTO CLIENTE_RAZAO_SOCIAL (RAZAO_SOCIAL) VALUES (:R) MATCHING (RAZAO_SOCIAL)"),
            { { QStringLiteral("R"), razao } });
    } catch (const zk::DbError& e) {
        // Only these two kinds mean that another desk got hold of the name; any other database
        // error goes up unchanged.
        if (e.kind() != zk::DbError::Kind::UniqueKey && e.kind() != zk::DbError::Kind::Conflict)
            throw;
        throw zk::ValidationError(razaoJaCadastrada(incluindo), QStringLiteral("RAZAO_SOCIAL"));
    }
}

const QString kGrupoNecessario =
    QStringLiteral("\n\nFaz-se necessário selecionar um grupo para representar esse grupo de CNPJs com raizes "
                   "iguais.\n\nRaiz do CNPJ: ");

} // namespace

// An item outside 0 to 4 gives an empty text.
QString naturezaJuridica(int item)
{
    return item >= 0 && item < kNaturezas.size() ? kNaturezas[item] : QString();
}

int itemNaturezaJuridica(const QString& codigo)
{
    // "104-0" gives 1. An unknown or empty code gives -1 from indexOf and, like "OUTRA" itself,
    // ends up as 4.
    const int i = kNaturezas.indexOf(codigo.trimmed().toUpper());
    return i >= 0 && i < 4 ? i : 4; // anything else is "Outra"
}

// The first 8 characters of the normalized number: 12345678000195 gives 12345678. A shorter number
// comes back whole.
QString raizCNPJ(const QString& cnpj)
{
    return Geral::NormalizaCNPJ(cnpj).left(8);
}

// Writes nothing to the database: it works on a copy of e.campos and returns it with the derived
// columns filled in. The checks run in a fixed order and the first that fails throws, so the
// operator is told of one problem at a time. raizGrupo may be null, and it is set only when the
// client belongs to a CNPJ-root group; otherwise it keeps what the caller put there.
QVariantMap valida(Connection& c, const Entrada& e, const Contexto& ctx, QString* raizGrupo)
{
    QVariantMap r = e.campos;
    const int id = inteiro(r, "ID_CLIENTE");
    const bool geraEventos = inteiro(r, "GERAR_EVENTOS_DO_ESOCIAL") > 0;

    // Person type from the length of the number.
    const QString numero = Geral::NormalizaCNPJ(r.value(QStringLiteral("CNPJ_CPF")).toString());
    const QString campoNumero = QStringLiteral("CNPJ_CPF");
    if (numero.isEmpty())
        throw zk::ValidationError(
            QStringLiteral("Tipo de pessoa \"NÃO DEFINIDA\". Favor entrar com um CPF/CNPJ válido."), campoNumero);
    // The length picks the check: 11 characters are tested as a CPF, 14 as a CNPJ, and any other
    // length is refused without testing digits.
    if (numero.size() == 11) {
        if (!Geral::ChecaCNPJCPF(numero, 2))
            throw zk::ValidationError(QStringLiteral("CPF Inválido"), campoNumero);
    } else if (numero.size() != 14) {
        throw zk::ValidationError(QStringLiteral("CNPJ/CPF Inválido"), campoNumero);
    } else if (!Geral::ChecaCNPJCPF(numero, 1)) {
        throw zk::ValidationError(QStringLiteral("CNPJ Inválido"), campoNumero);
    }
    // The inscription kind follows the number, so a CPF never takes part in
    // the CNPJ-root group whatever the radio showed.
    const bool cnpj = numero.size() == 14;
    // The normalized number replaces the typed one, so the group search by the first 8 characters
    // compares numbers stored in the same form.
    r.insert(campoNumero, numero);
    r.insert(QStringLiteral("TPINSC"), cnpj ? 1 : 2);
    // Filled in for a CNPJ only when left blank; a value already chosen is kept, and a CPF's is
    // left as it came.
    if (cnpj && texto(r, "ORGAO_PUBLICO").isEmpty())
        r.insert(QStringLiteral("ORGAO_PUBLICO"), QStringLiteral("N"));

    const QString cnae = Geral::soNumeros(e.cnae); // digits of the masked box
    if (cnae.isEmpty())
        throw zk::ValidationError(QStringLiteral("CNAE inexistente."), QStringLiteral("CNAE"));
    if (e.risco <= 0)
        throw zk::ValidationError(QStringLiteral("Grau de Risco inexistente."), QStringLiteral("RISCO"));
    // A negative item leaves whatever NATUREZA_JURIDICA came in e.campos.
    if (e.naturezaJuridica >= 0)
        r.insert(QStringLiteral("NATUREZA_JURIDICA"), naturezaJuridica(e.naturezaJuridica));
    // A client must point at an activity of the catalogue (the risk grade is
    // written there).
    if (!existe(c, QStringLiteral("SELECT FIRST 1 1 FROM CNAE WHERE CODIGO = :C"), {{QStringLiteral("C"), cnae}}))
        throw zk::ValidationError(QStringLiteral("CNAE não cadastrado"), QStringLiteral("CNAE"));
    // The economic sector is the first two digits of the activity: 6201501 needs a sector 62. The
    // same two digits are stored below as CNAE_SETOR_ECONOMICO.
    if (!existe(c, QStringLiteral("SELECT FIRST 1 1 FROM SETOR_ECONOMICO WHERE CODIGO_SETOR_ECONOMICO = :S"),
                {{QStringLiteral("S"), cnae.left(2)}}))
        throw zk::ValidationError(
            QStringLiteral("O CNAE em referência não possui Setor Econômico cadastrado"), QStringLiteral("CNAE"));

    // The id > 0 test keeps a client without a code from matching an operator who has no current
    // client (0). The exception also carries "S" as the value for ATIVO.
    if (texto(r, "ATIVO") == QStringLiteral("N") && id > 0 && id == ctx.clienteAtualOperador)
        throw zk::ValidationError(QStringLiteral("Este é o cliente padrão usado no momento. Não pode ser desativado.\n"
                                                 "Selecione outro cliente como padrão e então volte nesta tela para "
                                                 "desativar este."),
            QStringLiteral("ATIVO"), { { QStringLiteral("ATIVO"), QStringLiteral("S") } });

    const QString razao = texto(r, "RAZAO_SOCIAL");
    if (razao.isEmpty())
        throw zk::ValidationError(QStringLiteral("Favor informar a Razão Social"), QStringLiteral("RAZAO_SOCIAL"));
    if (inteiro(r, "COORDENACAO_TIPO") <= 0)
        throw zk::ValidationError(
            QStringLiteral("Favor informar o Tipo de Cliente"), QStringLiteral("COORDENACAO_TIPO"));

    // Another client with the name (the row itself does not count).
    recusaRazaoRepetida(c, razao, id, ctx.incluindo, e.carregados.value(QStringLiteral("RAZAO_SOCIAL")));

    // Without eSocial events, or for a CPF, the group fields are not checked and raizGrupo stays
    // unset, so salva leaves other clients alone.
    if (geraEventos && cnpj) {
        const QString raiz = numero.left(8);
        // Other clients of the root; with this one they make the group.
        const int outros = Sql::value(c,
                                      QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CNPJ_CPF STARTING WITH :R "
                                                     "AND ID_CLIENTE <> :ID"),
                                      {{QStringLiteral("R"), raiz}, {QStringLiteral("ID"), id}})
                               .toInt();
        // Either sign is enough to demand a group: another client with the same root, or the
        // operator's own mark. With 12345678000195 being saved and one more client starting with
        // 12345678, outros is 1, the mark is forced to 1 and ID_GRUPO_ESOCIAL must be above 0.
        const bool marcado = inteiro(r, "ESOCIAL_PERTENCE_RAIZ_8_DIGITOS") > 0;
        const int grupo = inteiro(r, "ID_GRUPO_ESOCIAL");
        if (outros > 0 || marcado) {
            r.insert(QStringLiteral("ESOCIAL_PERTENCE_RAIZ_8_DIGITOS"), 1);
            if (grupo <= 0) {
                const QString inicio =
                    outros > 0 ? QStringLiteral("Foi encontrado mais de uma raiz do CNPJ atual e não existe um Grupo "
                                                "do eSocial definido.")
                               : QStringLiteral("Voce selecionou a opção desse cliente pertencer a um\ngrupo de "
                                                "empresas (raiz raiz encontrado mais de uma raiz do CNPJ atual e não "
                                                "existe um Grupo do eSocial definido.");
                // The mark set in r is lost when this throws, so it travels in the exception's
                // values instead.
                throw zk::ValidationError(inicio + kGrupoNecessario + raiz, QStringLiteral("ID_GRUPO_ESOCIAL"),
                    { { QStringLiteral("ESOCIAL_PERTENCE_RAIZ_8_DIGITOS"), 1 } });
            }
            if (raizGrupo)
                *raizGrupo = raiz;
        } else if (grupo > 0) {
            // The opposite case: a client alone in its root and not marked may not name a group,
            // and the exception carries 0 for the field.
            throw zk::ValidationError(
                QStringLiteral("Este cliente não faz parte de uma grupo de CNPJs com raizes iguais.\n"
                               "Raiz do CNPJ: ")
                    + raiz + QStringLiteral(".\nPortanto o campo do grupo deverá ser 0."),
                QStringLiteral("ID_GRUPO_ESOCIAL"), { { QStringLiteral("ID_GRUPO_ESOCIAL"), 0 } });
        }
    }

    // CAEPF is optional; it is tested only when filled in.
    const QString caepf = texto(r, "CAEPF");
    if (!caepf.isEmpty() && !Geral::TestaCAEPF(caepf))
        throw zk::ValidationError(QStringLiteral("CAEPF inválido"), QStringLiteral("CAEPF"));

    // Values the save derives.
    const QVariant medico = Sql::value(c,
                                       QStringLiteral("SELECT FIRST 1 ID_MEDICO FROM MEDICO WHERE NOME = :N AND "
                                                      "(INATIVO IS NULL OR INATIVO <> 1) ORDER BY ID_MEDICO"),
                                       {{QStringLiteral("N"), e.medicoCoordenador.trimmed()}});
    // The coordinator is found by name. When two active doctors share it, the lower ID_MEDICO
    // wins, a null INATIVO counts as active, and no match stores 0.
    r.insert(QStringLiteral("ID_MEDICO_COORDENADOR"), medico.isValid() ? medico.toInt() : 0);
    // From here on the derived values replace whatever the screen sent in the same columns.
    r.insert(QStringLiteral("CNAE"), cnae);
    r.insert(QStringLiteral("CNAE_SETOR_ECONOMICO"), cnae.left(2));
    r.insert(QStringLiteral("RAZAO_SOCIAL"), razao);
    // Client lists read the punctuated number; it follows the number here.
    r.insert(QStringLiteral("CNPJ_CPF_FORMATADO"), Geral::FormataCPFCNPJ(numero));
    return r;
}

// Saves one client, either including or altering it as ctx.incluindo says. Everything from the
// Transaction on stands or falls together: an exception before the commit leaves the risk, the
// client, the group and the agenda as they were.
Resultado salva(Connection& c, const Entrada& e, const Contexto& ctx)
{
    QString raiz;
    // The checks run before the transaction opens, so a refused form holds no locks. raiz stays
    // empty unless the client belongs to a group.
    const QVariantMap r = valida(c, e, ctx, &raiz);
    Resultado res;
    res.idCliente = inteiro(r, "ID_CLIENTE");
    // The code must come with the form, for an inclusion too; none is drawn here.
    if (res.idCliente <= 0)
        throw zk::Error(QStringLiteral("Cliente sem código."));

    QStringList colunas;
    QVariantMap p;
    for (auto it = r.cbegin(); it != r.cend(); ++it) {
        const QString col = it.key().toUpper();
        // The key is left out because it is bound on its own below; in the list it would appear
        // twice in the INSERT and be assigned in the UPDATE.
        if (col == QStringLiteral("ID_CLIENTE") || colunasDeOutros().contains(col))
            continue;
        // Column names are joined into the SQL text, where a parameter cannot stand, so each must
        // pass as a plain identifier. The values are all bound.
        Sql::requireIdentifier(col);
        colunas << col;
        p.insert(col, it.value());
    }
    p.insert(QStringLiteral("ID_CLIENTE"), res.idCliente);

    Transaction t(c);
    // Compared before the first write and inside the same transaction. An inclusion has no loaded
    // row to compare with.
    if (!ctx.incluindo)
        zk::data::requireUnchanged(
            c, QStringLiteral("CLIENTE"), {{QStringLiteral("ID_CLIENTE"), res.idCliente}}, e.carregados, colunas);
    // The name check again under the name's lock: two desks including the
    // same name at once would both pass the check made before.
    const QString razao = texto(r, "RAZAO_SOCIAL");
    const QVariant anterior = e.carregados.value(QStringLiteral("RAZAO_SOCIAL"));
    if (novoNome(razao, anterior, ctx.incluindo)) {
        reservaRazao(c, razao, ctx.incluindo);
        // Must come after reservaRazao: once the lock is held, no other desk going through this
        // save can add the name between this look and the commit.
        recusaRazaoRepetida(c, razao, res.idCliente, ctx.incluindo, anterior);
    }
    // The risk belongs to the activity and not to the client, so the new grade holds for every
    // client with this CNAE.
    Sql::exec(c, QStringLiteral("UPDATE CNAE SET RISCO = :R WHERE CODIGO = :C"),
              {{QStringLiteral("R"), e.risco}, {QStringLiteral("C"), r.value(QStringLiteral("CNAE"))}});
    if (ctx.incluindo) {
        // Both lists come from colunas in the same order, so names and values stay paired: "CNAE,
        // TPINSC" goes with ":CNAE, :TPINSC".
        QStringList valores;
        for (const QString& col : std::as_const(colunas))
            valores << QLatin1Char(':') + col;
        Sql::exec(c, QStringLiteral("INSERT INTO CLIENTE (ID_CLIENTE, %1) VALUES (:ID_CLIENTE, %2)")
                         .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))),
                  p);
    } else {
        QStringList sets;
        // arg replaces both %1 marks at once, so CNAE gives "CNAE = :CNAE".
        for (const QString& col : std::as_const(colunas))
            sets << QStringLiteral("%1 = :%1").arg(col);
        // Zero rows means that the client was deleted meanwhile; throwing here also undoes the
        // risk written above.
        if (Sql::execAffected(c, QStringLiteral("UPDATE CLIENTE SET %1 WHERE ID_CLIENTE = :ID_CLIENTE")
                                     .arg(sets.join(QStringLiteral(", "))),
                              p) != 1)
            throw zk::Error(QStringLiteral("O cliente não existe mais no banco de dados."));
    }
    // Copies this client's group, environment and event setting to all clients whose number starts
    // with the root. It runs after the client's own row is written, so that row is counted too: a
    // root with three clients, this one among them, gives clientesDoGrupo 3.
    if (!raiz.isEmpty()) {
        res.raiz = raiz;
        res.clientesDoGrupo =
            Sql::execAffected(c,
                              QStringLiteral("UPDATE CLIENTE SET GRUPO_ESOCIAL = :G, ID_GRUPO_ESOCIAL = :IG, "
                                             "ES_PRODUCAO = :E, GERAR_EVENTOS_DO_ESOCIAL = 1 "
                                             "WHERE CNPJ_CPF STARTING WITH :R"),
                              {{QStringLiteral("G"), r.value(QStringLiteral("GRUPO_ESOCIAL"))},
                               {QStringLiteral("IG"), r.value(QStringLiteral("ID_GRUPO_ESOCIAL"))},
                               {QStringLiteral("E"), r.value(QStringLiteral("ES_PRODUCAO"))},
                               {QStringLiteral("R"), raiz}});
    }
    // Part of the save: a database error here undoes the client's row too, so
    // the screen never shows a failed save of a row that was stored.
    // The periods follow the client's start month and day only when the
    // operator changed them here: any other save of the client would put back
    // a period the operator set on the PCMSO screen ("Altera Período").
    if (!ctx.incluindo) {
        // Compared as whole numbers, so a null loaded from the database and a 0 from the screen
        // count as unchanged.
        const auto mudou = [&](const char* col) {
            return inteiro(r, col) != inteiro(e.carregados, col);
        };
        if (mudou("MES_PPRA") || mudou("DIA_INICIO_PCMSO_PPRA"))
            Geral2::Recalcula_e_Grava_AnoBase(c, res.idCliente, inteiro(r, "MES_PPRA"),
                                             inteiro(r, "DIA_INICIO_PCMSO_PPRA"));
    } else
        lancaAgenda(c, res.idCliente);
    t.commit();
    res.gravados = r;
    return res;
}

// Copies a client into the agenda, reading the stored row rather than the form, so salva calls it
// after the INSERT. It returns false, having written nothing, when the client does not exist or
// the agenda already has an entry with its name.
bool lancaAgenda(Connection& c, int idCliente)
{
    Transaction t(c);
    const auto linhas = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, ENDERECO, BAIRRO, CEP, ESTADO, CONTATO, "
                       "E_MAIL, HOME_PAGE, TELEFONE, CIDADE FROM CLIENTE "
                       "WHERE ID_CLIENTE = :ID"),
        { { QStringLiteral("ID"), idCliente } });
    if (linhas.empty())
        return false;
    const QSqlRecord& l = linhas.front();
    const QString nome = l.value(QStringLiteral("RAZAO_SOCIAL")).toString().trimmed();
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENDA WHERE NOME = :N"), { { QStringLiteral("N"), nome } }))
        return false;
    // The agenda takes at most 80 characters of the name and 60 of the address; the other fields
    // are copied as they are. The client's phone goes to TELEFONES_IMP_CLI.
    Sql::exec(c,
        QStringLiteral("INSERT INTO AGENDA (ID_AGENDA, ID_EMPRESA, NOME, ENDERECO, BAIRRO, CEP, ESTADO, "
                       "CONTATO, E_MAIL, HOME_PAGE, TELEFONES_IMP_CLI, CIDADE) VALUES (:ID, 1, :NOME, :END, "
                       ":BAIRRO, :CEP, :UF, :CONTATO, :EMAIL, :HOME, :TEL, :CIDADE)"),
        { { QStringLiteral("ID"), Sql::nextId(c, QStringLiteral("CODIGO_AGENDA")) },
            { QStringLiteral("NOME"), nome.left(80) },
            { QStringLiteral("END"), l.value(QStringLiteral("ENDERECO")).toString().left(60) },
            { QStringLiteral("BAIRRO"), l.value(QStringLiteral("BAIRRO")) },
            { QStringLiteral("CEP"), l.value(QStringLiteral("CEP")) },
            { QStringLiteral("UF"), l.value(QStringLiteral("ESTADO")) },
            { QStringLiteral("CONTATO"), l.value(QStringLiteral("CONTATO")) },
            { QStringLiteral("EMAIL"), l.value(QStringLiteral("E_MAIL")) },
            { QStringLiteral("HOME"), l.value(QStringLiteral("HOME_PAGE")) },
            { QStringLiteral("TEL"), l.value(QStringLiteral("TELEFONE")) },
            { QStringLiteral("CIDADE"), l.value(QStringLiteral("CIDADE")) } });
    t.commit();
    return true;
}

namespace {

// One reason to refuse a deletion: a query with the parameter :ID, and the message given when it
// finds a row. The messages are UTF-8 and must be read with fromUtf8 to keep their accents.
struct Recusa {
    const char* sql;
    const char* mensagem;
};

// Of any own company: the client row is shared by them all.
const char kReceberSql[] = "SELECT FIRST 1 1 FROM RECEBER WHERE ID_CLIENTE = :ID";
// The query and its message stand outside the table because elimina asks the same question again.
const char kReceberMensagem[]
    = "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTAS A RECEBER";

// In the order the operator is told about them.
const Recusa kRecusas[] = {
    {"SELECT FIRST 1 1 FROM EMPREGADO WHERE ID_CLIENTE = :ID",
     "Este registro não pode ser eliminado pois existem registros dependentes na tabela EMPREGADO"},
    // Sectors and functions would be left without their client.
    {"SELECT FIRST 1 1 FROM CLIENTE_SETOR WHERE ID_CLIENTE = :ID",
     "Este registro não pode ser eliminado pois existem registros dependentes na tabela SETORES DO CLIENTE"},
    {"SELECT FIRST 1 1 FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :ID",
     "Este registro não pode ser eliminado pois existem registros dependentes na tabela FUNÇÕES DO CLIENTE"},
    {"SELECT FIRST 1 1 FROM CONTRATO WHERE CODIGO_CLIENTE = :ID",
     "Este registro não pode ser eliminado pois existem registros dependentes na tabela CONTRATO"},
    // A contract moved to another client leaves its billed or settled
    // receivables with this one; without the client they bill no one.
    {kReceberSql, kReceberMensagem},
    {"SELECT FIRST 1 1 FROM PPRA_PLANILHA_DE_EPI WHERE ID_CLIENTE = :ID",
     "Este registro não pode ser eliminado pois existem registros dependentes na tabela PLANILHAS DE EPI"},
    {"SELECT FIRST 1 1 FROM LTCAT WHERE ID_CLIENTE = :ID",
     "Cliente não pode ser eliminado pois existe(m) \nLTCAT(s) cadastrado(s) fazendo referência a ele."},
    {"SELECT FIRST 1 1 FROM ESCOPO_PCMSO E WHERE E.ID_CLIENTE = :ID AND E.ANO_BASE IN "
     "(SELECT P.ANO_BASE FROM PCMSO P WHERE P.ID_CLIENTE = :ID)",
     "Cliente não pode ser eliminado pois existe(m)\nPCMSO(s)/Formatacão cadastrado(s) fazendo referencia a ele."},
    {"SELECT FIRST 1 1 FROM PPRA_RECONHECIMENTO R WHERE R.ID_CLIENTE = :ID AND R.ID_PPRA = "
     "(SELECT FIRST 1 P.ID_PPRA FROM PPRA P WHERE P.ID_CLIENTE = :ID ORDER BY P.ANO_BASE DESC NULLS LAST)",
     "Cliente não pode ser eliminado pois existe(m)\nPPRA(s)/Reconhecimento(s) cadastrado(s) fazendo referencia a "
     "ele."},
    {"SELECT FIRST 1 1 FROM NOTA_FISCAL WHERE ID_CLIENTE = :ID",
     "Este registro não pode ser eliminado pois existem registros dependentes na tabela NOTA FISCAL"},
    {"SELECT FIRST 1 1 FROM AGENDAMENTO WHERE ID_CLIENTE = :ID",
     "Este registro não pode ser eliminado pois existem registros dependentes na tabela AGENDAMENTO"},
    {"SELECT FIRST 1 1 FROM PARAMETROS WHERE CLIENTE_ATUAL = :ID",
     "Este registro não pode ser eliminado pois está selecionada na opção \"F2\". Favor selecionar outro cliente e "
     "logo apóstentar novamente a eliminação deste."},
};

// An empty setting matches no client, not even one with a blank name. Outer spaces are ignored,
// but case and accents count.
bool ehAvulso(const QString& razaoSocial, const QString& clienteAvulso)
{
    return !clienteAvulso.trimmed().isEmpty() && razaoSocial.trimmed() == clienteAvulso.trimmed();
}

} // namespace

// Returns the first reason not to delete the client, or an empty text when none is found. It only
// reads, so the answer can be out of date by the time elimina runs.
QString verificaEliminacao(Connection& c, int idCliente, const QString& razaoSocial, const QString& clienteAvulso)
{
    if (ehAvulso(razaoSocial, clienteAvulso))
        return QStringLiteral("Este cliente não pode ser eliminado, \npois está configurado como CLIENTE SEM CONTRATO "
                              "nos\nparâmetros do sistema.\nModifique os parametros para depois então eliminar este "
                              "cliente");
    // Two of the questions are narrower than the rest. ESCOPO_PCMSO refuses only for a base year
    // that also has a PCMSO, and PPRA_RECONHECIMENTO only for the client's latest PPRA: with base
    // years 2022, null and 2023, the one of 2023 is looked at.
    for (const Recusa& r : kRecusas)
        if (existe(c, QString::fromUtf8(r.sql), {{QStringLiteral("ID"), idCliente}}))
            return QString::fromUtf8(r.mensagem);
    return {};
}

// Repeats the checks for the configured client, employees, appointments and receivables, and
// reports a refusal by throwing instead of returning a text. Contracts, sectors, functions, LTCAT
// and the other entries of kRecusas are not asked about here, so verificaEliminacao has to be
// called first.
void elimina(Connection& c, int idCliente, const QString& razaoSocial, const QString& clienteAvulso)
{
    Transaction t(c);
    const QVariantMap p{{QStringLiteral("ID"), idCliente}};
    if (ehAvulso(razaoSocial, clienteAvulso))
        throw zk::Error(QStringLiteral("Este Cliente não pode ser eliminado\npois está padronizado como Cliente sem "
                                       "Contrato.\nFavor verificar menu Utilitarios-Parametros do Sistema"));
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM EMPREGADO WHERE ID_CLIENTE = :ID"), p))
        throw zk::Error(
            QStringLiteral("Este Cliente não pode ser eliminado\npois existem empregados cadastrados em seu nome."));
    if (existe(c, QStringLiteral("SELECT FIRST 1 1 FROM AGENDAMENTO WHERE ID_CLIENTE = :ID"), p))
        throw zk::Error(QStringLiteral("Este Cliente não pode ser eliminado\npois existem agendamentos em seu nome."));
    // A contract moved at another desk since the checks leaves receivables here.
    if (existe(c, QString::fromLatin1(kReceberSql), p))
        throw zk::Error(QString::fromUtf8(kReceberMensagem));
    // Anything but one row means that the client was already gone; the exception leaves the
    // transaction uncommitted.
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM CLIENTE WHERE ID_CLIENTE = :ID"), p) != 1)
        throw zk::Error(QStringLiteral("O cliente não existe mais no banco de dados."));
    t.commit();
}

namespace {
// Sets the client's start year from its first contract, and returns false without touching the
// year when there is none or it has no start date. It does not commit; both callers open the
// transaction and do so.
bool anoInicio(Connection& c, int idCliente)
{
    // "First" is by company and contract number, not by date: contract 5 of company 1 from 2021 is
    // taken before contract 1 of company 2 from 2019, which gives 2021.
    const QVariant inicio = Sql::value(c,
                                       QStringLiteral("SELECT FIRST 1 DATA_INICIO FROM CONTRATO WHERE CODIGO_CLIENTE "
                                                      "= :ID ORDER BY ID_EMPRESA, ID_CONTRATO"),
                                       {{QStringLiteral("ID"), idCliente}});
    if (!inicio.isValid())
        return false;
    const QDateTime d = inicio.toDateTime();
    // A contract found with a null date passes the test above and is stopped here.
    if (!d.isValid())
        return false;
    Sql::exec(c, QStringLiteral("UPDATE CLIENTE SET ANO_INICIO_PPRA_PCMSO = :A WHERE ID_CLIENTE = :ID"),
              {{QStringLiteral("A"), d.date().year()}, {QStringLiteral("ID"), idCliente}});
    return true;
}
} // namespace

// For a single client, whether active or not. The commit also runs when nothing was changed, and
// the result tells the two cases apart.
bool anoInicioPorContrato(Connection& c, int idCliente)
{
    Transaction t(c);
    const bool feito = anoInicio(c, idCliente);
    t.commit();
    return feito;
}

// One transaction covers all the clients, so an error in any of them undoes the years already set.
// Only those with ATIVO = 'S' are walked, and the result counts the ones updated, not the ones
// visited.
int anoInicioPorContratoTodos(Connection& c)
{
    Transaction t(c);
    int n = 0;
    for (const QSqlRecord& r :
         Sql::rows(c, QStringLiteral("SELECT ID_CLIENTE FROM CLIENTE WHERE ATIVO = 'S' ORDER BY RAZAO_SOCIAL")))
        if (anoInicio(c, r.value(0).toInt()))
            ++n;
    t.commit();
    return n;
}

// Gathers values worked out from the client and its activity, without storing them in the client's
// row here.
Derivados derivados(Connection& c, int idCliente, const QString& cnae)
{
    Derivados d;
    d.cnaeFormatado = CadastrosClientes::formataCNAE(cnae);
    // A blank activity skips the query and leaves cnaeGrupo empty, which is also what a code
    // missing from the catalogue gives.
    if (!cnae.trimmed().isEmpty())
        d.cnaeGrupo = zk::data::Sql::value(
            c, QStringLiteral("SELECT GRUPO FROM CNAE WHERE CODIGO = :C"), { { QStringLiteral("C"), cnae.trimmed() } })
                          .toString()
                          .trimmed();
    d.totalVidas = Geral::ProcessaQtdVidas(c, idCliente);
    return d;
}

} // namespace ClienteRegras
