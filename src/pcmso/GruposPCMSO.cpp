/*
 * Loads, validates, saves, deletes, merges and copies a client's groups, and supplies the lists
 * used to choose sectors, functions and groups. An edit goes from carregaGrupo, which also keeps a
 * snapshot of the stored row and function links, to gravaGrupo, which validates, compares that
 * snapshot with the database and then writes. The fixed lists pair captions with stored codes by
 * position. Deletions go through eliminaDependentes, which follows the ordered table list of
 * dependentesGrupo and leaves the transaction to its caller. gravaGrupo, eliminaGrupo,
 * transfereFuncoes and importaFormatacao open their own transaction.
 */
#include "pcmso/GruposPCMSO.h"

#include "core/GeralLookups.h"
#include "core/RegistryPesquisa.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/ListCheck.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace GruposPCMSO {

namespace Sql = zk::data::Sql;

namespace {

int inteiro(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// Spaces are kept, because a group's description is compared and saved as it stands; callers that
// want a trimmed text trim it themselves.
QString textoDe(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Columns are read by position: the query must select the code first and the text second.
QVector<Opcao> opcoes(Connection& c, const QString& sql, const zk::data::Params& p)
{
    QVector<Opcao> r;
    for (const QSqlRecord& l : Sql::rows(c, sql, p))
        r.push_back({ inteiro(l.value(0)), textoDe(l.value(1)).trimmed() });
    return r;
}

// The first four characters, spaces around them aside.
QString inicio(const QString& s)
{
    return s.trimmed().left(4).trimmed();
}

// The group columns the editor writes besides the key and the base year.
QStringList colunasEditadas()
{
    QStringList r { QStringLiteral("ID_SETOR"), QStringLiteral("DESCRICAO"),
        QStringLiteral("PERIODICIDADE_EXAME_CLINICO"), QStringLiteral("OBS_ASO_APTO_TRAB_ALT"),
        QStringLiteral("OBSERVACOES") };
    for (const MarcaAso& m : marcasAso())
        r << m.coluna;
    return r;
}

} // namespace

// The column names go as they stand into the SQL that loads and saves a group, so each must match
// a column of ESCOPO_PCMSO to the letter. A new entry is then loaded, saved and checked for
// changes without further code.
const QList<MarcaAso>& marcasAso()
{
    static const QList<MarcaAso> m {
        { QStringLiteral("TESTE_EQUILIBRIO"), QStringLiteral("cgTesteEquilibrio"),
            QStringLiteral("Marcar Apto no exame de teste de equilíbrio Romberg") },
        { QStringLiteral("APTO_TRAB_MAQ_MOVEIS"), QStringLiteral("cgMaquinasMoveis"),
            QStringLiteral("Marcar apto para operar máquinas móveis.") },
        { QStringLiteral("APTO_TRAB_IND_ALIM"), QStringLiteral("cgIndAlimenticia"),
            QStringLiteral("Marcar apto para manipulação de alimentos") },
        { QStringLiteral("APTO_TRAB_ELETRICIDADE"), QStringLiteral("cgEletricidade"),
            QStringLiteral("Marcar apto para trabalhar com eletricidade") },
        { QStringLiteral("APTO_A_CONDUZIR_VEICULO"), QStringLiteral("cgConduzirVeiculo"),
            QStringLiteral("Marcar apto a conduzir veículo") },
        { QStringLiteral("APTO_TRBALHO_A_QUENTE"), QStringLiteral("cgAptoTrabalhoAQuente"),
            QStringLiteral("Marcar apto para trabalho a quente") },
        { QStringLiteral("APTO_OPERAR_MAQ_PESADAS"), QStringLiteral("cgAptoOperarMaqPesadas"),
            QStringLiteral("Marcar apto para operar máquinas pesadas") },
        { QStringLiteral("APTO_A_CONDUZIR_VEIC_GRANDE"), QStringLiteral("cgConduzirVeiculoGrandePorte"),
            QStringLiteral("Marcar apto a conduzir veículo de grande porte") },
        { QStringLiteral("INAPTO_TRABALHAR_ELETRICIDADE"), QStringLiteral("cgInaptoTrabalharEletricidade"),
            QStringLiteral("Inapto para trabalhar com eletricidade") },
        { QStringLiteral("APTO_OPE_PLATAFORMA_TRAF_AEREO"), QStringLiteral("cgAptoPlatTrafAereo"),
            QStringLiteral("Apto para Operação em Plataforma de Traf. Aéreo") },
        { QStringLiteral("APTO_TRABALHO_ALTURA_INTERNO"), QStringLiteral("cgAptoTrabAlturaInterno"),
            QStringLiteral("Apto para Trabalho em Altura ( INTERNO ) ") },
    };
    return m;
}

const QStringList& itensPeriodicidade()
{
    static const QStringList i { QStringLiteral("Por faixa etária"), QStringLiteral("Anual"),
        QStringLiteral("Semestral"), QStringLiteral("Trimestral"), QStringLiteral("Bianual") };
    return i;
}

// Each code shares its position with the caption in itensPeriodicidade, so the two lists must be
// changed together.
const QStringList& codigosPeriodicidade()
{
    static const QStringList c { QStringLiteral("P"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("T"),
        QStringLiteral("B") };
    return c;
}

// " S " is trimmed and gives 2. An empty or unknown code gives 0, which is "P"; as gravaGrupo maps
// the value through this index, such a group is stored with "P".
int indicePeriodicidade(const QString& codigo)
{
    const int i = codigosPeriodicidade().indexOf(codigo.trimmed());
    return i < 0 ? 0 : i;
}

const QStringList& itensMensagemAso()
{
    static const QStringList i { QStringLiteral("Não mostrar Mensagem"),
        QStringLiteral("Apto para trabalhar em Altura"),
        QStringLiteral("Apto para trabalhar em Altura e Espaço Confinado"),
        QStringLiteral("Apto para trabalhar em Espaço Confinado") };
    return i;
}

// The codes are not consecutive, so a code cannot serve as an index: 5 stands at position 2. The
// order follows itensMensagemAso.
const QList<int>& codigosMensagemAso()
{
    static const QList<int> c { 1, 4, 5, 6 };
    return c;
}

// A stored NULL is loaded as 0, which is not in the list, and so falls on the first choice, code
// 1.
int indiceMensagemAso(int codigo)
{
    const int i = codigosMensagemAso().indexOf(codigo);
    return i < 0 ? 0 : i;
}

// Returns nothing both when the group does not exist and when it belongs to another client. The
// result carries two views of the data: cleaned fields for editing, and the raw row and links that
// gravaGrupo needs to detect a change made in the meantime.
std::optional<Grupo> carregaGrupo(Connection& c, int idCliente, int idEscopo)
{
    const QVariantMap chave { { QStringLiteral("ID_ESCOPO"), idEscopo } };
    // ID_CLIENTE is read just for the ownership test below and is taken out of the snapshot later,
    // since colunasEditadas, used for the comparison, does not contain it.
    const QVariantMap linha = zk::data::loadRow(
        c, QStringLiteral("ESCOPO_PCMSO"), chave, colunasEditadas() << QStringLiteral("ID_CLIENTE"));
    if (linha.isEmpty() || inteiro(linha.value(QStringLiteral("ID_CLIENTE"))) != idCliente)
        return std::nullopt;
    Grupo g;
    g.idEscopo = idEscopo;
    g.idSetor = inteiro(linha.value(QStringLiteral("ID_SETOR")));
    g.descricao = textoDe(linha.value(QStringLiteral("DESCRICAO")));
    g.periodicidade = textoDe(linha.value(QStringLiteral("PERIODICIDADE_EXAME_CLINICO"))).trimmed();
    g.mensagemAso = inteiro(linha.value(QStringLiteral("OBS_ASO_APTO_TRAB_ALT")));
    g.observacoes = textoDe(linha.value(QStringLiteral("OBSERVACOES")));
    // Just 1 counts as marked; NULL and other numbers become 0 here, while the snapshot keeps the
    // stored value.
    for (const MarcaAso& m : marcasAso())
        g.marcas.insert(m.coluna, inteiro(linha.value(m.coluna)) == 1 ? 1 : 0);
    for (const Opcao& f : funcoesDoGrupo(c, idCliente, idEscopo))
        g.funcoes << f.codigo;
    g.carregado = linha;
    g.carregado.remove(QStringLiteral("ID_CLIENTE"));
    // Read straight from the link table, whereas funcoesDoGrupo joins the client's functions. The
    // comparison at save time therefore covers the links as stored.
    g.funcoesCarregadas
        = zk::data::loadList(c, QStringLiteral("ESCOPO_FUNCOES"), chave, { QStringLiteral("ID_FUNCAO") });
    return g;
}

// A NULL in DESATIVADO counts as active through the COALESCE. The code breaks ties between equal
// descriptions, so the order is stable.
QVector<Opcao> setoresAtivos(Connection& c, int idCliente)
{
    return opcoes(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND "
                       "COALESCE(DESATIVADO, 0) < 1 ORDER BY DESCRICAO, CODIGO"),
        { { QStringLiteral("C"), idCliente } });
}

QVector<Opcao> funcoesAtivas(Connection& c, int idCliente)
{
    return opcoes(c,
        QStringLiteral("SELECT CODIGO, DESCRICAO FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND "
                       "COALESCE(DESATIVADA, 0) < 1 ORDER BY DESCRICAO, CODIGO"),
        { { QStringLiteral("C"), idCliente } });
}

QVector<Opcao> gruposDoSetor(Connection& c, int idCliente, int anoBase, int idSetor)
{
    return opcoes(c,
        QStringLiteral("SELECT ID_ESCOPO, DESCRICAO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND "
                       "ANO_BASE = :A AND ID_SETOR = :S ORDER BY DESCRICAO, ID_ESCOPO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase }, { QStringLiteral("S"), idSetor } });
}

// Deactivated functions are included, so a group still shows those it holds. The join leaves out a
// link whose function is not in this client's list.
QVector<Opcao> funcoesDoGrupo(Connection& c, int idCliente, int idEscopo)
{
    return opcoes(c,
        QStringLiteral("SELECT F.ID_FUNCAO, CF.DESCRICAO FROM ESCOPO_FUNCOES F JOIN CLIENTE_FUNCAO CF ON "
                       "CF.CODIGO = F.ID_FUNCAO AND CF.ID_CLIENTE = :C WHERE F.ID_ESCOPO = :E "
                       "ORDER BY CF.DESCRICAO, F.ID_FUNCAO"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEscopo } });
}

// EXISTS, in place of a join, makes a sector with three groups in the year appear once.
QVector<SetorDoAno> setoresComGrupos(Connection& c, int idCliente, int anoBase)
{
    QVector<SetorDoAno> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT CS.CODIGO, CS.DESCRICAO, CS.PRONTO_IMPRESSAO FROM CLIENTE_SETOR CS WHERE "
                            "CS.ID_CLIENTE = :C AND COALESCE(CS.DESATIVADO, 0) < 1 AND EXISTS (SELECT 1 FROM "
                            "ESCOPO_PCMSO P WHERE P.ID_CLIENTE = CS.ID_CLIENTE AND P.ID_SETOR = CS.CODIGO AND "
                            "P.ANO_BASE = :A) ORDER BY CS.DESCRICAO, CS.CODIGO"),
             { { QStringLiteral("C"), idCliente }, { QStringLiteral("A"), anoBase } }))
        r.push_back({ inteiro(l.value(0)), textoDe(l.value(1)).trimmed(), textoDe(l.value(2)).trimmed() });
    return r;
}

// The LEFT JOIN keeps an agent's row even without a match in AGENTE; its code and description then
// come back empty.
QVector<AgenteGrupo> agentesDoGrupo(Connection& c, int idEscopo)
{
    QVector<AgenteGrupo> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT R.ID_AGENTE, R.ID_RISCO, A.CODIGO_ESOCIAL, A.DESCRICAO, R.INTENSIDADE FROM "
                            "ESCOPO_RISCOS_AGENTES R LEFT JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE WHERE "
                            "R.ID_ESCOPO = :E ORDER BY R.ID_RISCO, A.DESCRICAO_ORDENADA, R.ID_AGENTE"),
             { { QStringLiteral("E"), idEscopo } }))
        r.push_back({ inteiro(l.value(0)), textoDe(l.value(1)).trimmed(), textoDe(l.value(2)).trimmed(),
            textoDe(l.value(3)).trimmed(), textoDe(l.value(4)).trimmed() });
    return r;
}

// The checks run in a fixed order and the first failure throws, so the operator sees one message
// at a time. An inclusion passes a null anterior. This method writes nothing and opens no
// transaction.
void validaGrupo(Connection& c, const ContextoEscopo& ctx, const Grupo& g, const Grupo* anterior)
{
    // COALESCE gives a sector without a description an empty text, so an invalid value means that
    // no such sector was found for the client. A sector id of 0 or less skips the query and ends
    // in the same message.
    const QVariant setorLido = g.idSetor > 0 ? Sql::value(c,
                                   QStringLiteral("SELECT COALESCE(DESCRICAO, '') FROM CLIENTE_SETOR WHERE CODIGO = :S "
                                                  "AND ID_CLIENTE = :C"),
                                   { { QStringLiteral("S"), g.idSetor }, { QStringLiteral("C"), ctx.idCliente } })
                                             : QVariant();
    const QString setor = setorLido.toString();
    if (!setorLido.isValid())
        throw zk::ValidationError(QStringLiteral("Setor inexistente."), kCampoSetor);
    if (g.funcoes.isEmpty())
        throw zk::ValidationError(QStringLiteral("Nenhuma função selecionada."), kCampoFuncoes);
    if (g.descricao.trimmed().isEmpty())
        throw zk::ValidationError(QStringLiteral("Descrição da Formatação inexistente."), kCampoDescricao);
    if (inicio(g.descricao) != inicio(setor))
        throw zk::ValidationError(QStringLiteral("Os 4 primeiros caracteres da descrição da Formatação\n"
                                                 "diferem dos 4 primeiros caracteres do nome do setor selecionado."),
            kCampoDescricao);
    // The group's own id is excluded from both searches below; otherwise an edited group would
    // collide with its own stored row. An inclusion has no id yet and uses 0.
    const int proprio = anterior ? anterior->idEscopo : 0;
    // An edit that changes neither description nor sector skips the duplicate search, so other
    // fields can be saved even if a twin already exists. The comparison is exact: an added space
    // counts as a change.
    const bool mesmaIdentidade = anterior && anterior->descricao == g.descricao && anterior->idSetor == g.idSetor;
    if (!mesmaIdentidade) {
        const QVariant existe = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 ID_ESCOPO FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND DESCRICAO = :D AND "
                           "ID_SETOR = :S AND ANO_BASE = :A AND ID_ESCOPO <> :E"),
            { { QStringLiteral("C"), ctx.idCliente }, { QStringLiteral("D"), g.descricao },
                { QStringLiteral("S"), g.idSetor }, { QStringLiteral("A"), ctx.anoBase },
                { QStringLiteral("E"), proprio } });
        if (existe.isValid())
            throw zk::ValidationError(QStringLiteral("Formatação já existe com esta descrição e este setor.\n"
                                                     "Altere a descrição da formatação e/ou o setor."),
                kCampoDescricao);
    }
    // One query per function, run on edits as well as inclusions. ORDER BY makes the message name
    // the group with the lowest id when several hold the function.
    for (int funcao : g.funcoes) {
        const QVariant outro = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 P.DESCRICAO FROM ESCOPO_PCMSO P JOIN ESCOPO_FUNCOES F ON "
                           "F.ID_ESCOPO = P.ID_ESCOPO WHERE P.ID_CLIENTE = :C AND P.ANO_BASE = :A AND "
                           "P.ID_SETOR = :S AND F.ID_FUNCAO = :F AND P.ID_ESCOPO <> :E ORDER BY P.ID_ESCOPO"),
            { { QStringLiteral("C"), ctx.idCliente }, { QStringLiteral("A"), ctx.anoBase },
                { QStringLiteral("S"), g.idSetor }, { QStringLiteral("F"), funcao },
                { QStringLiteral("E"), proprio } });
        if (outro.isValid())
            throw zk::ValidationError(QStringLiteral("A função ") + Geral::RetornaDescFuncao(c, ctx.idCliente, funcao)
                    + QStringLiteral("\njá está cadastrada em outra formatação: \n\n"
                                     "Favor checar a formatação ")
                    + textoDe(outro).trimmed(),
                kCampoFuncoes);
    }
}

// The function lists are compared in order: 3, 5 against 5, 3 counts as a change. Differences in
// periodicity, marks, message or notes do not ask for confirmation.
bool pedeConfirmacao(const Grupo& anterior, const Grupo& novo)
{
    return anterior.idSetor != novo.idSetor || anterior.descricao != novo.descricao || anterior.funcoes != novo.funcoes;
}

// Each function adds three parts: a line with one space, its description and its activities. A
// function "Pintor" with the activity "Pinta" gives " \nPintor\nPinta". If no employee of the
// sector has the function, the third part is empty, but its place is kept. An empty list gives an
// empty text.
QString textoAtividades(Connection& c, int idCliente, int idSetor, const QList<int>& funcoes)
{
    QStringList linhas;
    for (int funcao : funcoes) {
        linhas << QStringLiteral(" ") << Geral::RetornaDescFuncao(c, idCliente, funcao);
        // Employees are counted whether active or dismissed; one row is enough.
        const bool ocupada = Sql::value(c,
            QStringLiteral("SELECT FIRST 1 1 FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO_SETOR = :S "
                           "AND CODIGO_FUNCAO = :F"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), idSetor },
                { QStringLiteral("F"),
                    funcao } }).isValid();
        linhas << (ocupada ? textoDe(Sql::value(c,
                       QStringLiteral("SELECT ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO "
                                      "WHERE CODIGO = :F AND ID_CLIENTE = :C"),
                       { { QStringLiteral("F"), funcao }, { QStringLiteral("C"), idCliente } }))
                           : QString());
    }
    return linhas.join(QLatin1Char('\n'));
}

// A null anterior means inclusion. For an edit, anterior must come from carregaGrupo, since its
// snapshots are what the conflict checks compare. The group row and its function links are written
// in the same transaction, so a failure between them leaves neither half behind. Returns the
// group's id, new or existing.
int gravaGrupo(Connection& c, const ContextoEscopo& ctx, const Grupo& g, const Grupo* anterior)
{
    validaGrupo(c, ctx, g, anterior);
    zk::data::Transaction t(c);
    const bool inclusao = anterior == nullptr;
    const int id
        = inclusao ? static_cast<int>(Sql::nextId(c, QStringLiteral("CODIGO_ESCOPO_PCMSO"))) : anterior->idEscopo;
    // Apart from E and C, the keys are the column names themselves, because the SQL below builds
    // each placeholder as a colon plus the column. DESC_SETOR and DESC_FUNCAO are computed at each
    // save, so an edit also picks up changed sector and activity texts.
    zk::data::Params p {
        { QStringLiteral("E"), id },
        { QStringLiteral("C"), ctx.idCliente },
        { QStringLiteral("ANO_BASE"), ctx.anoBase },
        { QStringLiteral("ID_SETOR"), g.idSetor },
        { QStringLiteral("DESCRICAO"), g.descricao },
        { QStringLiteral("DESC_SETOR"),
            textoDe(Sql::value(c,
                QStringLiteral("SELECT DESCRICAO_DETALHADA FROM CLIENTE_SETOR WHERE CODIGO = :S AND "
                               "ID_CLIENTE = :C"),
                { { QStringLiteral("S"), g.idSetor }, { QStringLiteral("C"), ctx.idCliente } })) },
        { QStringLiteral("DESC_FUNCAO"), textoAtividades(c, ctx.idCliente, g.idSetor, g.funcoes) },
        { QStringLiteral("PERIODICIDADE_EXAME_CLINICO"),
            codigosPeriodicidade().value(indicePeriodicidade(g.periodicidade)) },
        { QStringLiteral("OBS_ASO_APTO_TRAB_ALT"), codigosMensagemAso().value(indiceMensagemAso(g.mensagemAso)) },
        { QStringLiteral("OBSERVACOES"), g.observacoes },
    };
    QStringList colunas { QStringLiteral("ANO_BASE"), QStringLiteral("ID_SETOR"), QStringLiteral("DESCRICAO"),
        QStringLiteral("DESC_SETOR"), QStringLiteral("DESC_FUNCAO"), QStringLiteral("PERIODICIDADE_EXAME_CLINICO"),
        QStringLiteral("OBS_ASO_APTO_TRAB_ALT"), QStringLiteral("OBSERVACOES") };
    for (const MarcaAso& m : marcasAso()) {
        colunas << m.coluna;
        // A mark missing from the map is written as 0, not as NULL.
        p.insert(m.coluna, g.marcas.value(m.coluna) == 1 ? 1 : 0);
    }
    if (inclusao) {
        // The dates are set on inclusion alone; an edit leaves the stored ones as they are. An
        // invalid date is written as NULL.
        colunas << QStringLiteral("DATA_INICIO") << QStringLiteral("DATA_FIM");
        p.insert(QStringLiteral("DATA_INICIO"),
            ctx.dataInicio.isValid() ? QVariant(ctx.dataInicio.startOfDay()) : QVariant());
        p.insert(QStringLiteral("DATA_FIM"), ctx.dataFim.isValid() ? QVariant(ctx.dataFim.startOfDay()) : QVariant());
        QStringList marcadores;
        // Placeholders are built from the same list as the columns, after the marks and dates were
        // added, so both sides keep the same order and length.
        for (const QString& col : colunas)
            marcadores << QLatin1Char(':') + col;
        Sql::exec(c,
            QStringLiteral("INSERT INTO ESCOPO_PCMSO (ID_ESCOPO, ID_CLIENTE, %1) VALUES (:E, :C, %2)")
                .arg(colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", "))),
            p);
        // The sector of the new group is ready to print.
        Sql::exec(c,
            QStringLiteral("UPDATE CLIENTE_SETOR SET PRONTO_IMPRESSAO = 'S' WHERE CODIGO = :S AND ID_CLIENTE = :C"),
            { { QStringLiteral("S"), g.idSetor }, { QStringLiteral("C"), ctx.idCliente } });
    } else {
        // Tested first so that a group deleted in the meantime, or one of another client, is
        // reported as not found before the comparisons run.
        if (!carregaGrupo(c, ctx.idCliente, id))
            throw zk::Error(QStringLiteral("A formatação não foi encontrada."));
        zk::data::requireUnchanged(c, QStringLiteral("ESCOPO_PCMSO"), { { QStringLiteral("ID_ESCOPO"), id } },
            anterior->carregado, colunasEditadas());
        // The links have their own check because they live in another table: a function added at
        // another desk leaves the group's row unchanged.
        zk::data::requireListUnchanged(c, anterior->funcoesCarregadas);
        QStringList sets;
        for (const QString& col : colunas)
            sets << col + QStringLiteral(" = :") + col;
        Sql::exec(c,
            QStringLiteral("UPDATE ESCOPO_PCMSO SET %1 WHERE ID_ESCOPO = :E AND ID_CLIENTE = :C")
                .arg(sets.join(QStringLiteral(", "))),
            p);
        // The links are not compared one by one: all of them go, and the loop below writes the
        // chosen list for inclusions and edits alike.
        Sql::exec(
            c, QStringLiteral("DELETE FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"), { { QStringLiteral("E"), id } });
    }
    for (int funcao : g.funcoes)
        Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
            { { QStringLiteral("E"), id }, { QStringLiteral("F"), funcao } });
    t.commit();
    return id;
}

// The order is part of the rule. The condition for ESCOPO_TABELA24_AGE_NOC_EPI looks up its
// parents in ESCOPO_TABELA24_AGE_NOC; were the parents deleted first, the subselect would find
// nothing and rows linked through ID_CODIGO alone would stay. Each condition uses the single
// parameter E.
const QList<Dependente>& dependentesGrupo()
{
    static const QList<Dependente> d {
        { QStringLiteral("ESCOPO_FUNCOES"), QStringLiteral("ID_ESCOPO = :E") },
        { QStringLiteral("ESCOPO_EXAMES"), QStringLiteral("ID_ESCOPO = :E") },
        { QStringLiteral("ESCOPO_RISCOS_AGENTES"), QStringLiteral("ID_ESCOPO = :E") },
        // The equipment rows before the harmful agents they belong to.
        { QStringLiteral("ESCOPO_TABELA24_AGE_NOC_EPI"),
            QStringLiteral("ID_ESCOPO = :E OR ID_CODIGO IN (SELECT ID_CODIGO FROM ESCOPO_TABELA24_AGE_NOC "
                           "WHERE ID_ESCOPO = :E)") },
        { QStringLiteral("ESCOPO_TABELA24_AGE_NOC"), QStringLiteral("ID_ESCOPO = :E") },
        { QStringLiteral("ESCOPO_VACINAS"), QStringLiteral("ID_ESCOPO = :E") },
    };
    return d;
}

// Opens no transaction: a failure halfway is undone by the caller's. The group's own row stays,
// and the caller deletes it next.
void eliminaDependentes(Connection& c, int idEscopo)
{
    for (const Dependente& d : dependentesGrupo()) {
        // A table name cannot be bound as a parameter and goes into the SQL text, so it is checked
        // as an identifier first.
        Sql::requireIdentifier(d.tabela);
        Sql::exec(c, QStringLiteral("DELETE FROM %1 WHERE %2").arg(d.tabela, d.condicao),
            { { QStringLiteral("E"), idEscopo } });
    }
}

namespace {
// The dependent rows are deleted by group id alone; the client is tested on the last statement. If
// that does not remove exactly one row, the exception lets the caller's transaction undo the rest.
void eliminaLinhaGrupo(Connection& c, int idCliente, int idEscopo)
{
    eliminaDependentes(c, idEscopo);
    if (Sql::execAffected(c, QStringLiteral("DELETE FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E AND ID_CLIENTE = :C"),
            { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCliente } })
        != 1)
        throw zk::Error(QStringLiteral("A formatação não foi encontrada."));
}
} // namespace

void eliminaGrupo(Connection& c, int idCliente, int idEscopo)
{
    zk::data::Transaction t(c);
    // Confirms that the group belongs to the client before its dependent rows are touched.
    if (!Sql::value(c, QStringLiteral("SELECT 1 FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E AND ID_CLIENTE = :C"),
            { { QStringLiteral("E"), idEscopo }, { QStringLiteral("C"), idCliente } })
             .isValid())
        throw zk::Error(QStringLiteral("A formatação não foi encontrada."));
    eliminaLinhaGrupo(c, idCliente, idEscopo);
    t.commit();
}

// Moves functions between two groups of the same sector and year, and returns true when the origin
// was left empty and deleted. With origin 3, 5, 8 and moved 5, the origin keeps 3 and 8 and the
// result is false. Moving 3, 5 and 8 deletes the origin with its exams, agents and other rows,
// which are not carried over to the destination.
bool transfereFuncoes(Connection& c, int idCliente, int origem, int destino, const QList<int>& movidas)
{
    if (movidas.isEmpty())
        throw zk::ValidationError(kNenhumaFuncao, kCampoFuncoes);
    zk::data::Transaction t(c);
    // Finds the group within the client or throws, and returns sector and base year as a pair, so
    // that one comparison of o and d covers both.
    const auto grupo = [&](int id) {
        const auto rs = Sql::rows(c,
            QStringLiteral("SELECT ID_SETOR, ANO_BASE FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E "
                           "AND ID_CLIENTE = :C"),
            { { QStringLiteral("E"), id }, { QStringLiteral("C"), idCliente } });
        if (rs.empty())
            throw zk::Error(QStringLiteral("A formatação não foi encontrada."));
        return std::make_pair(inteiro(rs.front().value(0)), inteiro(rs.front().value(1)));
    };
    const auto o = grupo(origem);
    const auto d = grupo(destino);
    if (origem == destino || o != d)
        throw zk::Error(QStringLiteral("As formatações de origem e destino devem ser diferentes e do mesmo setor."));
    QList<int> daOrigem;
    for (const Opcao& f : funcoesDoGrupo(c, idCliente, origem))
        daOrigem << f.codigo;
    QList<int> doDestino;
    for (const QSqlRecord& r : Sql::rows(c, QStringLiteral("SELECT ID_FUNCAO FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"),
             { { QStringLiteral("E"), destino } }))
        doDestino << inteiro(r.value(0));
    // All the moved functions are checked before the first write.
    for (int f : movidas)
        if (!daOrigem.contains(f))
            throw zk::Error(QStringLiteral("A função não pertence à formatação origem."));
    // The origin's links are cleared, and those not moved are written back in the loop below.
    Sql::exec(
        c, QStringLiteral("DELETE FROM ESCOPO_FUNCOES WHERE ID_ESCOPO = :E"), { { QStringLiteral("E"), origem } });
    bool ficou = false;
    for (int f : daOrigem) {
        if (movidas.contains(f))
            continue;
        ficou = true;
        Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
            { { QStringLiteral("E"), origem }, { QStringLiteral("F"), f } });
    }
    for (int f : movidas) {
        // A function the destination already holds is not inserted again. Adding f to doDestino
        // gives the same protection when movidas lists it twice.
        if (doDestino.contains(f))
            continue;
        doDestino << f;
        Sql::exec(c, QStringLiteral("INSERT INTO ESCOPO_FUNCOES (ID_ESCOPO, ID_FUNCAO) VALUES (:E, :F)"),
            { { QStringLiteral("E"), destino }, { QStringLiteral("F"), f } });
    }
    // Comes after the moves, as deleting the origin also removes whatever links it has.
    if (!ficou)
        eliminaLinhaGrupo(c, idCliente, origem);
    t.commit();
    return !ficou;
}

// Adds to the destination the exams and agents it lacks. Lines already there keep their own
// values, and the origin is not changed. Functions and vaccines are not copied. The result holds
// the numbers of rows added to each table.
Importacao importaFormatacao(Connection& c, int idCliente, int origem, int destino)
{
    Importacao r;
    // An origin of 0 or less means nothing to import: it returns before a transaction is opened
    // and without an error.
    if (origem <= 0)
        return r;
    zk::data::Transaction t(c);
    for (int id : { origem, destino })
        if (!Sql::value(c, QStringLiteral("SELECT 1 FROM ESCOPO_PCMSO WHERE ID_ESCOPO = :E AND ID_CLIENTE = :C"),
                { { QStringLiteral("E"), id }, { QStringLiteral("C"), idCliente } })
                 .isValid())
            throw zk::Error(QStringLiteral("A formatação não foi encontrada."));
    if (origem == destino)
        throw zk::Error(QStringLiteral("Formatação origem e destino devem ser diferentes."));
    const zk::data::Params p { { QStringLiteral("O"), origem }, { QStringLiteral("D"), destino } };
    // If the origin has exams "AUD" and "001" and the destination has "AUD", just "001" is copied
    // and exames is 1. Running the import again adds 0.
    r.exames = Sql::execAffected(c,
        QStringLiteral("INSERT INTO ESCOPO_EXAMES (ID_ESCOPO, ID_EXAME, ADMISSIONAL, PERIODICO, MUDANCA, RETORNO, "
                       "DEMISSIONAL, MESES_APOS_ADMISSAO, MESES_PERIODICIDADE, ID_CONVENIO) "
                       "SELECT :D, X.ID_EXAME, X.ADMISSIONAL, X.PERIODICO, X.MUDANCA, X.RETORNO, X.DEMISSIONAL, "
                       "X.MESES_APOS_ADMISSAO, X.MESES_PERIODICIDADE, X.ID_CONVENIO FROM ESCOPO_EXAMES X "
                       "WHERE X.ID_ESCOPO = :O AND NOT EXISTS (SELECT 1 FROM ESCOPO_EXAMES Y "
                       "WHERE Y.ID_ESCOPO = :D AND Y.ID_EXAME = X.ID_EXAME)"),
        p);
    // An agent held under any risk letter counts as held; of an origin agent
    // listed twice only its first row is copied.
    r.agentes = Sql::execAffected(c,
        QStringLiteral("INSERT INTO ESCOPO_RISCOS_AGENTES (ID_ESCOPO, ID_RISCO, ID_AGENTE, INTENSIDADE, GRAU_DE_RISCO) "
                       "SELECT :D, X.ID_RISCO, X.ID_AGENTE, X.INTENSIDADE, X.GRAU_DE_RISCO "
                       "FROM ESCOPO_RISCOS_AGENTES X WHERE X.ID_ESCOPO = :O AND NOT EXISTS (SELECT 1 "
                       "FROM ESCOPO_RISCOS_AGENTES Y WHERE Y.ID_ESCOPO = :D AND Y.ID_AGENTE = X.ID_AGENTE) "
                       "AND NOT EXISTS (SELECT 1 FROM ESCOPO_RISCOS_AGENTES Z WHERE Z.ID_ESCOPO = :O AND "
                       "Z.ID_AGENTE = X.ID_AGENTE AND Z.ID_RISCO < X.ID_RISCO)"),
        p);
    t.commit();
    return r;
}

// Lists the active sectors whose groups link the function in the given year, provided that the
// function is active too. A sector with two such groups gives two rows, one per group. An empty
// texto applies no filter.
QVector<SetorFormatacao> setoresDaFuncao(
    Connection& c, int idCliente, int idFuncao, int anoBase, bool porCodigo, const QString& texto, bool qualquerPosicao)
{
    zk::data::Params p { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), idFuncao },
        { QStringLiteral("A"), anoBase } };
    QString filtro;
    if (!texto.isEmpty()) {
        // The typed text travels as a bound parameter, and T is added just when the filter that
        // uses it is present. The pattern has to escape its wildcards with the backslash that the
        // ESCAPE clauses name.
        p.insert(QStringLiteral("T"), RegistryPesquisa::padraoLike(texto, qualquerPosicao));
        // The numeric code is cast to text because LIKE compares characters. The description's
        // pattern is cast to WIN1252, the character set that the WIN_PTBR collation belongs to.
        filtro = porCodigo
            ? QStringLiteral(" AND CAST(CS.CODIGO AS VARCHAR(20)) LIKE CAST(:T AS VARCHAR(200)) ESCAPE '\\'")
            : QStringLiteral(" AND CS.DESCRICAO COLLATE WIN_PTBR LIKE CAST(:T AS VARCHAR(200) "
                             "CHARACTER SET WIN1252) ESCAPE '\\'");
    }
    // With SELECT DISTINCT, the sort columns must be among the selected ones, which holds for both
    // orders. The group id comes last, so rows of the same sector keep a stable order.
    const QString ordem
        = porCodigo ? QStringLiteral("CS.CODIGO, P.ID_ESCOPO") : QStringLiteral("CS.DESCRICAO, CS.CODIGO, P.ID_ESCOPO");
    QVector<SetorFormatacao> r;
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT DISTINCT CS.CODIGO, CS.DESCRICAO, P.ID_ESCOPO, P.DESCRICAO FROM ESCOPO_PCMSO P "
                            "JOIN ESCOPO_FUNCOES F ON F.ID_ESCOPO = P.ID_ESCOPO "
                            "JOIN CLIENTE_SETOR CS ON CS.CODIGO = P.ID_SETOR AND CS.ID_CLIENTE = P.ID_CLIENTE "
                            "JOIN CLIENTE_FUNCAO CF ON CF.CODIGO = F.ID_FUNCAO AND CF.ID_CLIENTE = P.ID_CLIENTE "
                            "WHERE P.ID_CLIENTE = :C AND F.ID_FUNCAO = :F AND P.ANO_BASE = :A AND "
                            "COALESCE(CS.DESATIVADO, 0) < 1 AND COALESCE(CF.DESATIVADA, 0) < 1%1 ORDER BY %2")
                 .arg(filtro, ordem),
             p))
        r.push_back(
            { inteiro(l.value(0)), textoDe(l.value(1)).trimmed(), inteiro(l.value(2)), textoDe(l.value(3)).trimmed() });
    return r;
}

} // namespace GruposPCMSO
