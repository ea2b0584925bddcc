/*
 * Loads a medical record into memory, tracks what the operator changes in it, and creates new
 * records. carrega fills the object from the row and its surroundings; abre calls it for an
 * existing record and cria for one it has just inserted in its own transaction. Two copies of the
 * row, m_valores and m_carregados, let alteradas tell what differs, while exams, diagnoses and
 * risks each have a shown list plus lists of pending additions or removals. The add and remove
 * methods keep those lists in step, so that undoing a change leaves nothing pending. The free
 * functions serve the same record: a checked UPDATE, catalogue reads and the physician test.
 */
#include "medical_record/OpenRecord.h"

#include "core/GeralLookups.h"
#include "core/GeralNumeracao.h"
#include "core/GeralPCMSO.h"
#include "core/ListaChamada.h"
#include "core/Sessao.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "medical_record/ExamesEscopo.h"
#include "medical_record/ExamesLote.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/MudancaFuncao.h"
#include "medical_record/NovoLancamento.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/StatementCache.h"
#include "platform/data/Transaction.h"

#include <algorithm>

namespace Sql = zk::data::Sql;

namespace {

// Maps null to an empty string and strips the blanks that fixed-width CHAR columns are padded
// with, so codes can be compared directly.
QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A null column becomes an invalid QDate, which is how the lists show "no date".
QDate data(const QVariant& v)
{
    return v.isNull() ? QDate() : v.toDate();
}

// The columns of FICHA_MEDICA, as the database has them.
const QStringList& colunasFicha(zk::data::Connection& c)
{
    // Read once and kept for the life of the process, whichever connection asks later, so a column
    // added to the table while the program runs is not known until a restart. An empty result is
    // not kept: the next call reads again.
    static QStringList colunas;
    if (colunas.isEmpty()) {
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                "WHERE RDB$RELATION_NAME = 'FICHA_MEDICA'")))
            colunas << r.value(0).toString().trimmed().toUpper();
    }
    return colunas;
}

} // namespace

namespace {

// Throws unless every name is a column of the table.
void exigeColunasFicha(zk::data::Connection& c, const QVariantMap& colunas)
{
    // Column names cannot be bound as parameters and end up in the SQL text itself, so every key
    // has to match the real table before a statement is built. The match is case-sensitive and the
    // list is in upper case; a key in lower case is refused.
    const QStringList& existentes = colunasFicha(c);
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        if (!existentes.contains(it.key()))
            throw zk::Error(QStringLiteral("Coluna inexistente em FICHA_MEDICA: %1").arg(it.key()));
        Sql::requireIdentifier(it.key());
    }
}

} // namespace

// Updates the given columns of one record in a single statement, on the connection as it stands.
// With ID_FUNCAO and ID_SETOR in the map, the text becomes "SET ID_FUNCAO = :P0, ID_SETOR = :P1
// WHERE ID_FICHA = :ZK_ID". Names are checked first, so an unknown column throws before anything
// is written.
void atualizaFicha(zk::data::Connection& c, int idFicha, const QVariantMap& colunas)
{
    // An empty map would leave SET with no assignments, which is not valid SQL.
    if (colunas.isEmpty())
        return;
    exigeColunasFicha(c, colunas);
    QStringList sets;
    // The id's parameter name cannot collide with the values' names, which are P followed by a
    // number.
    QVariantMap params { { QStringLiteral("ZK_ID"), idFicha } };
    int i = 0;
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
        const QString p = QStringLiteral("P%1").arg(i++);
        sets << QStringLiteral("%1 = :%2").arg(it.key(), p);
        params.insert(p, it.value());
    }
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA SET %1 WHERE ID_FICHA = :ZK_ID").arg(sets.join(QStringLiteral(", "))),
        params);
}

// Changes the value in memory only; m_carregados stays as read, and the difference is what
// alteradas reports. The keys of m_carregados are the columns read with the row, so a name outside
// them is refused here instead of failing in a later statement.
void OpenRecord::define(const QString& coluna, const QVariant& v)
{
    const QString c = coluna.toUpper();
    if (!m_carregados.contains(c))
        throw zk::Error(QStringLiteral("Coluna inexistente em FICHA_MEDICA: %1").arg(coluna));
    m_valores.insert(c, v);
}

// Compares the current values with the ones loaded and returns the names that differ, in key
// order. Setting a column back to its loaded value takes it off the list.
QStringList OpenRecord::alteradas() const
{
    QStringList r;
    for (auto it = m_valores.cbegin(); it != m_valores.cend(); ++it) {
        const QVariant antes = m_carregados.value(it.key());
        // Values are compared as text because the same content can arrive in different types: a
        // loaded integer 1 and a typed "1" are equal, as are a memo held as UTF-8 bytes and the
        // same text as a string. Two nulls are equal whatever their types, while null against an
        // empty but non-null value counts as a change.
        const bool iguais = (antes.isNull() && it.value().isNull())
            || (!antes.isNull() && !it.value().isNull() && antes.toString() == it.value().toString());
        if (!iguais)
            r << it.key();
    }
    return r;
}

// True when either the header change or the new-record request asks for it. An existing record
// opened without a header change has neither, and gives false.
bool OpenRecord::ignorarPeriodicidadeDoAbridor() const
{
    if (cabecalho)
        return cabecalho->ignorarPeriodicidade || (pedidoNovo && pedidoNovo->ignorarPeriodicidade);
    return pedidoNovo && pedidoNovo->ignorarPeriodicidade;
}

bool OpenRecord::temExame(const QString& codigo) const
{
    for (const Exame& e : exames)
        if (e.codigo == codigo)
            return true;
    return false;
}

// Rebuilds the shown exam list from the table and then puts the unsaved exams behind it. Values
// the caller changed in `exames` alone are lost here, since that list is replaced as a whole.
void OpenRecord::recarregaExames(zk::data::Connection& c)
{
    // By marking time, ties as stored. Sorted here: ordered by the engine, the
    // plan walks the whole marking-date index of every record's exams.
    std::vector<QSqlRecord> linhas = Sql::rows(c,
        QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, DATA_RESULTADO, RESULTADO, PADRAO, RESULTADO_VALORES, "
                       "RESULTADO_EXTERNO FROM FICHA_MEDICA_EXAMES WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), idFicha() } });
    // A stable sort keeps exams with the same marking time in the order the query returned them;
    // std::sort could shuffle them from one reload to the next.
    std::stable_sort(linhas.begin(), linhas.end(),
        [](const QSqlRecord& a, const QSqlRecord& b) { return a.value(1).toDateTime() < b.value(1).toDateTime(); });
    QVector<Exame> lidos;
    for (const QSqlRecord& r : linhas)
        lidos.push_back({ txt(r.value(0)), data(r.value(1)), data(r.value(2)), txt(r.value(3)), txt(r.value(4)),
            txt(r.value(5)), txt(r.value(6)) });
    // Exams not yet written are unknown to the query, so without this they would vanish from the
    // list on a reload. They go after the sorted ones, whatever their dates.
    lidos += examesNovos;
    exames = lidos;
    // The stored-rows snapshot has to be taken again together with the list, or it would describe
    // an older state of the table.
    retomaListasGravadas(c, Listas::Exames);
}

// Writes the held exams in a transaction of its own, then reads the list back. With nothing held
// it is just a reload.
void OpenRecord::guardaExamesRetidos(zk::data::Connection& c)
{
    if (!examesNovos.isEmpty()) {
        zk::data::Transaction t(c);
        ExamesLote::guardaNovos(c, idFicha(), dataExame(), examesNovos);
        t.commit();
        // Cleared after the commit, so that an exception while writing leaves the exams held, and
        // before the reload, which would otherwise show each of them twice: once from the table
        // and once from examesNovos.
        examesNovos.clear();
    }
    recarregaExames(c);
}

// Adds an exam to the shown list and to the held ones; nothing is written yet. Returns false for a
// blank code or one already on the list, which lets callers offer the same exam repeatedly and
// importaDoPCMSO count the real additions.
bool OpenRecord::incluiExame(const QString& codigo, const QDate& marcacao, const QString& padrao)
{
    if (codigo.trimmed().isEmpty() || temExame(codigo))
        return false;
    Exame e;
    e.codigo = codigo;
    e.dataMarcacao = marcacao;
    e.padrao = padrao;
    exames << e;
    examesNovos << e;
    return true;
}

void OpenRecord::removeCid(const QString& idCid)
{
    if (cids.removeAll(idCid) == 0)
        return;
    // A diagnosis added since the load has no stored row, so dropping it from cidsNovos is enough.
    // Any other one came from the table and is noted for deletion.
    if (cidsNovos.removeAll(idCid) == 0)
        cidsRemovidos << idCid;
}

bool OpenRecord::incluiCid(const QString& idCid)
{
    const QString c = idCid.trimmed();
    if (c.isEmpty() || cids.contains(c))
        return false;
    cids << c;
    // Adding back a diagnosis removed earlier cancels the removal instead of creating an addition.
    // Removing a stored code and then including it again leaves both pending lists without it, and
    // its row untouched.
    if (cidsRemovidos.removeAll(c) == 0)
        cidsNovos << c;
    return true;
}

// Adds a risk agent and, with it, the exams linked to that agent. An agent is identified by risk
// and agent id together; if the pair is already listed, nothing changes and the result is false.
bool OpenRecord::incluiAgente(zk::data::Connection& c, const Risco& agente)
{
    for (const Risco& r : riscos)
        if (r.idRisco == agente.idRisco && r.idAgente == agente.idAgente)
            return false;
    // The query's rows are all read before the first exam is added, so a failed read leaves the
    // record unchanged. Exam types without a description are left out, and incluiExame skips those
    // already on the list. These exams carry "N" in `padrao`, while the ones from importaDoPCMSO
    // carry "S".
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT AE.ID_EXAME FROM AGENTE_EXAMES AE WHERE AE.ID_AGENTE = :A AND AE.ID_RISCO = :R "
                            "AND EXISTS (SELECT 1 FROM TIPO_EXAME T WHERE T.CODIGO = AE.ID_EXAME AND "
                            "COALESCE(TRIM(T.DESCRICAO), '') <> '') ORDER BY AE.ID_EXAME"),
             { { QStringLiteral("A"), agente.idAgente }, { QStringLiteral("R"), agente.idRisco } }))
        incluiExame(txt(x.value(0)), dataExame(), QStringLiteral("N"));
    riscos << agente;
    bool eraRemovido = false;
    // Runs backwards because removeAt shifts the later elements down; going forwards, the element
    // after a removed one would be skipped.
    for (int i = riscosRemovidos.size() - 1; i >= 0; --i)
        if (riscosRemovidos[i].idRisco == agente.idRisco && riscosRemovidos[i].idAgente == agente.idAgente) {
            riscosRemovidos.removeAt(i);
            eraRemovido = true;
        }
    // An agent that was merely pending removal still has its stored row, so it must not be queued
    // as new as well.
    if (!eraRemovido)
        riscosNovos << agente;
    return true;
}

// Mirrors removeCid for risks: an agent added since the load is simply forgotten, a stored one is
// queued for deletion. The exams that incluiAgente brought in with the agent stay on the record.
// An unknown pair is ignored.
void OpenRecord::removeAgente(const QString& idRisco, int idAgente)
{
    auto mesmo = [&](const Risco& r) { return r.idRisco == idRisco && r.idAgente == idAgente; };
    const auto it = std::find_if(riscos.begin(), riscos.end(), mesmo);
    if (it == riscos.end())
        return;
    // Copied before the erase, which invalidates the iterator; the removal list needs the whole
    // risk.
    const Risco r = *it;
    riscos.erase(it);
    const auto novo = std::find_if(riscosNovos.begin(), riscosNovos.end(), mesmo);
    if (novo != riscosNovos.end())
        riscosNovos.erase(novo);
    else
        riscosRemovidos << r;
}

// Adds the exams of the PCMSO group found for the employee's client, sector and function, and
// returns how many were new. If the scope lists five exams and two are already on the record, the
// result is 3; without a group it is 0. The exams are only held, not written.
int OpenRecord::importaDoPCMSO(zk::data::Connection& c)
{
    const auto grupo = Geral2::GrupoPCMSOEmpregado(c, empregado.idCliente, empregado.setor, empregado.funcao);
    if (!grupo)
        return 0;
    int n = 0;
    // Ordered by the exam's description, since that is the order in which they are appended to the
    // list; the id settles equal descriptions.
    for (const QSqlRecord& x : Sql::rows(c,
             QStringLiteral("SELECT X.ID_EXAME FROM ESCOPO_EXAMES X WHERE X.ID_ESCOPO = :E ORDER BY (SELECT FIRST 1 "
                            "T.DESCRICAO FROM TIPO_EXAME T WHERE T.CODIGO = X.ID_EXAME), X.ID_EXAME"),
             { { QStringLiteral("E"), grupo->idEscopo } }))
        if (incluiExame(txt(x.value(0)), dataExame(), QStringLiteral("S")))
            ++n;
    return n;
}

// Searches a company's agents of one risk letter. The statement grows from fixed pieces only, and
// everything the operator types is bound as a parameter.
QVector<OpenRecord::Risco> catalogoAgentes(
    zk::data::Connection& c, int idEmpresa, const QString& letra, const QString& texto, bool soESocial)
{
    QString sql = QStringLiteral("SELECT ID_RISCO, ID_AGENTE, CODIGO_ESOCIAL, DESCRICAO FROM AGENTE WHERE "
                                 "ID_EMPRESA = :EMP AND ID_RISCO = :L");
    QVariantMap p { { QStringLiteral("EMP"), idEmpresa }, { QStringLiteral("L"), letra } };
    // The percent signs on both sides make the text match anywhere in the description: " calor "
    // is searched as "%calor%". Blank text leaves the condition out.
    if (!texto.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND DESCRICAO_ORDENADA LIKE :T");
        p.insert(QStringLiteral("T"), QLatin1Char('%') + texto.trimmed() + QLatin1Char('%'));
    }
    if (soESocial)
        sql += QStringLiteral(" AND CODIGO_ESOCIAL IS NOT NULL");
    sql += QStringLiteral(" ORDER BY ID_RISCO, DESCRICAO_ORDENADA, ID_AGENTE");
    QVector<OpenRecord::Risco> r;
    for (const QSqlRecord& a : Sql::rows(c, sql, p))
        r.push_back({ txt(a.value(0)), a.value(1).toInt(), txt(a.value(2)), txt(a.value(3)) });
    return r;
}

// Each test excludes one list, so Listas::Exames reads the exams, Listas::Riscos the risks, and
// any other value both. A list that was not asked for comes back empty, which does not mean that
// the table has no rows.
OpenRecord::ListasGravadas OpenRecord::leListasGravadas(zk::data::Connection& c, Listas quais) const
{
    const QVariantMap chave { { QStringLiteral("ID_FICHA"), idFicha() } };
    ListasGravadas l;
    if (quais != Listas::Exames)
        l.riscos = zk::data::loadList(c, QStringLiteral("FICHA_MEDICA_RISCOS"), chave,
            { QStringLiteral("ID_RISCO"), QStringLiteral("ID_AGENTE") });
    if (quais != Listas::Riscos)
        l.exames = zk::data::loadList(c, QStringLiteral("FICHA_MEDICA_EXAMES"), chave,
            { QStringLiteral("ID_EXAME"), QStringLiteral("DATA_MARCACAO") });
    return l;
}

void OpenRecord::retomaListasGravadas(zk::data::Connection& c, Listas quais)
{
    ListasGravadas l = leListasGravadas(c, quais);
    // Only the lists just read are replaced. Moving both over would wipe the other snapshot with
    // an empty one.
    if (quais != Listas::Exames)
        riscosGravados = std::move(l.riscos);
    if (quais != Listas::Riscos)
        examesGravados = std::move(l.exames);
}

QVector<OpenRecord::Medico> medicosExaminadores(zk::data::Connection& c)
{
    QVector<OpenRecord::Medico> r;
    // The null tests are needed because INATIVO <> 1 is not true for a null in SQL; without them,
    // professionals whose flag was never filled in would drop out.
    for (const QSqlRecord& m : Sql::rows(c,
             QStringLiteral("SELECT ID_MEDICO, NOME FROM MEDICO WHERE (INATIVO IS NULL OR INATIVO <> 1) "
                            "AND TIPO IN ('M', 'P') AND (NAO_E_MEDICO_EXAMINADOR IS NULL OR "
                            "NAO_E_MEDICO_EXAMINADOR = 0) ORDER BY NOME")))
        r.push_back({ m.value(0).toInt(), txt(m.value(1)) });
    return r;
}

// Replaces the shown risks with the stored ones and renews their snapshot. Unlike recarregaExames
// it does not append pending additions, so it belongs before any are made, as in carrega and cria.
void OpenRecord::carregaRiscos(zk::data::Connection& c, int idEmpresa)
{
    riscos.clear();
    // The record's own risks, whatever its type.
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT R.ID_RISCO, R.ID_AGENTE, A.CODIGO_ESOCIAL, A.DESCRICAO FROM FICHA_MEDICA_RISCOS R "
                            "LEFT JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE AND A.ID_EMPRESA = :EMP "
                            "WHERE R.ID_FICHA = :F ORDER BY A.DESCRICAO_ORDENADA, R.ID_AGENTE"),
             { { QStringLiteral("F"), idFicha() }, { QStringLiteral("EMP"), idEmpresa } }))
        riscos.push_back({ txt(r.value(0)), r.value(1).toInt(), txt(r.value(2)), txt(r.value(3)) });
    retomaListasGravadas(c, Listas::Riscos);
}

// Fills the object from the record's row, the employee, the client, the parameters and the
// lookups. `lidos` saves a second read of the general parameters. `nova` is the map a new row was
// just inserted with: it allows the memo texts to be taken from memory, and it leaves out exams,
// risks, diagnoses and the ASO number, which cria sets itself or a new record does not have.
// Throws when the row does not exist; a missing employee or client row just leaves those fields at
// their defaults.
void OpenRecord::carrega(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
    int idFicha, const ParametrosGerais* lidos, const QVariantMap* nova)
{
    auto& c = s.conexao();
    const QString todas = QStringLiteral("SELECT * FROM FICHA_MEDICA WHERE ID_FICHA = :F");
    // A new record's memo texts are the ones its creation has just written,
    // and each blob read back is a round of blob calls of its own. Once the
    // row's shape is known, they are left out of the read and taken as
    // written, as the driver hands a blob over: the text's bytes in the
    // connection's character set (UTF-8).
    QStringList colunas;
    // Holds the memo columns that are not fetched. It stays empty for an existing record, or when
    // the statement's shape is not known yet, and the whole row is then read.
    QVariantMap textos;
    if (nova)
        if (const QSqlRecord* forma = c.statements().shape(todas)) {
            for (int i = 0; i < forma->count(); ++i) {
                const QString nome = forma->fieldName(i).toUpper();
                // A blob is left out of the read only if the creation map has it as a non-null
                // string. A blob missing from the map, null or of another type is still fetched,
                // since its content is not known here for certain.
                const auto it = nova->constFind(nome);
                if (Sql::isBlob(forma->field(i)) && it != nova->cend() && !it->isNull()
                    && it->metaType().id() == QMetaType::QString)
                    textos.insert(nome, it->toString().toUtf8());
                else
                    colunas << nome;
            }
            // With nothing to leave out, an empty list selects the general statement again instead
            // of one naming every column.
            if (textos.isEmpty())
                colunas.clear();
        }
    const auto linhas = Sql::rows(c,
        colunas.isEmpty()
            ? todas
            : QStringLiteral("SELECT %1 FROM FICHA_MEDICA WHERE ID_FICHA = :F").arg(colunas.join(QStringLiteral(", "))),
        { { QStringLiteral("F"), idFicha } });
    if (linhas.empty())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."));
    const QSqlRecord& f = linhas.front();
    for (int i = 0; i < f.count(); ++i)
        m_valores.insert(f.fieldName(i).toUpper(), f.value(i));
    // The texts join the values before m_carregados is copied. If they came after it, alteradas
    // would report every memo of a new record as changed.
    for (auto it = textos.cbegin(); it != textos.cend(); ++it)
        m_valores.insert(it.key(), it.value());
    // From here on the two maps are compared with each other, so later changes must go to
    // m_valores alone.
    m_carregados = m_valores;

    const int idCliente = valor(QStringLiteral("ID_CLIENTE")).toInt();
    empregado.idCliente = idCliente;
    empregado.codigo = valor(QStringLiteral("ID_EMPREGADO")).toInt();
    const auto emp = Sql::rows(c,
        QStringLiteral("SELECT NOME, CODIGO_ESPECIAL, DATA_NASCIMENTO, CPF, NIT, SEXO, CODIGO_SETOR, CODIGO_FUNCAO, "
                       "NOME_CLIENTE FROM EMPREGADO WHERE CODIGO = :E"),
        { { QStringLiteral("E"), empregado.codigo } });
    if (!emp.empty()) {
        const QSqlRecord& e = emp.front();
        empregado.nome = txt(e.value(0));
        empregado.codigoEspecial = txt(e.value(1));
        empregado.nascimento = data(e.value(2));
        empregado.cpf = txt(e.value(3));
        empregado.nit = txt(e.value(4));
        empregado.sexo = txt(e.value(5));
        empregado.setor = e.value(6).toInt();
        empregado.funcao = e.value(7).toInt();
        empregado.nomeCliente = txt(e.value(8));
    }
    NomeEmpregado = empregado.nome;

    gerais = lidos ? *lidos : ParametrosGerais::le(c);
    // The client selected on screen decides on coordination, code hiding and the PCMSO checks; the
    // record's own client is used when none is selected, and in any case for the names of company,
    // function and sector.
    const int clienteSel = sel.id > 0 ? sel.id : idCliente;
    const auto cli = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, COORDENACAO_TIPO, ESOCIAL_OCUL_COD_RISC_ASO_PCMSO FROM CLIENTE "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), clienteSel } });
    if (!cli.empty()) {
        coordenacaoTipo = cli.front().value(1).toInt();
        // Either side can hide the codes: the client's own setting or the general parameter.
        // Without a client row, the parameter decides alone.
        OcultarCodESocial = cli.front().value(2).toInt() > 0 || gerais.ESOCIAL_OCUL_COD_RISC_ASO_PCMSO() >= 1;
    } else
        OcultarCodESocial = gerais.ESOCIAL_OCUL_COD_RISC_ASO_PCMSO() >= 1;
    // The record's client is the selected one, as a rule: its name is read already.
    razaoCliente = (clienteSel == idCliente ? (cli.empty() ? QString() : txt(cli.front().value(0)))
                                            : Geral::RazaoSocialCliente(c, idCliente))
                       .trimmed();
    NomeCliente = razaoCliente;
    // The test for an empty parameter matters: otherwise a selection with a blank name would equal
    // an unset parameter and be taken for the client without contract.
    const QString semContrato = gerais.NOME_CLIENTE_SEM_CONTRATO().trimmed();
    clienteSemContrato = !semContrato.isEmpty() && sel.razaoSocial.trimmed() == semContrato;
    EmitirAso3Vias = gerais.EMITIR_ASO_3_VIAS() >= 1;

    const Geral2::UltimoAnoBase ano = Geral2::UltimoAnoBase_PCMSO(c, clienteSel);
    // The count runs only if a base year was found. Both the year and at least one scope row for
    // it are needed.
    ClienteTemPCMSO = ano.anoBase > 0
        && Sql::value(c, QStringLiteral("SELECT COUNT(*) FROM ESCOPO_PCMSO WHERE ID_CLIENTE = :C AND ANO_BASE = :A"),
               { { QStringLiteral("C"), clienteSel }, { QStringLiteral("A"), ano.anoBase } })
                .toInt()
            > 0;
    PCMSO_VENCIDO = Geral::ChecaPCMSOVencido(c, clienteSel, QDateTime::currentDateTime());

    // Function and sector of the record, or the employee's current ones.
    const int funcao = valor(QStringLiteral("ID_FUNCAO")).toInt() > 0 ? valor(QStringLiteral("ID_FUNCAO")).toInt()
                                                                      : empregado.funcao;
    // Zero or null in the record means that no sector was stored with it, and the employee's
    // current one is shown. The function above follows the same rule.
    const int setor
        = valor(QStringLiteral("ID_SETOR")).toInt() > 0 ? valor(QStringLiteral("ID_SETOR")).toInt() : empregado.setor;
    nomeFuncao = txt(
        Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND CODIGO = :F"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), funcao } }));
    nomeSetor
        = txt(Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM CLIENTE_SETOR WHERE ID_CLIENTE = :C AND CODIGO = :S"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), setor } }));

    // For a new record these reads would be wasted: cria still has rows to write in both tables
    // and reads the lists afterwards.
    if (!nova) {
        recarregaExames(c);
        carregaRiscos(c, s.IdEmpresaSel);
    }
    usarCid = par.usuario.USAR_CID() == 1;
    // Diagnoses are read only when the operator's parameter turns them on; otherwise the list
    // stays empty even if the record has stored ones.
    if (usarCid && !nova)
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT ID_CID FROM FICHA_MEDICA_CID WHERE ID_FICHA = :F AND ID_CLIENTE = :C AND "
                                "ID_EMPREGADO = :E ORDER BY ID_CID"),
                 { { QStringLiteral("F"), idFicha }, { QStringLiteral("C"), idCliente },
                     { QStringLiteral("E"), empregado.codigo } }))
            cids << txt(r.value(0));
    // The number the record has; a record without one gets it from the save.
    Numero_Aso = nova ? 0
                      : Sql::value(c,
                            QStringLiteral("SELECT FIRST 1 ID_ASO FROM ASO_NUMERO_CONTROLE WHERE ID_FICHA = :F "
                                           "ORDER BY ID_ASOCONTROLE + 0"),
                            { { QStringLiteral("F"), idFicha } })
                            .toInt();
    examinadores = medicosExaminadores(c);
    // Looked up by the employee's current sector and function, not by the ones stored in the
    // record. Without a group, the periodicity keeps its default.
    if (const auto grupo = Geral2::GrupoPCMSOEmpregado(c, idCliente, empregado.setor, empregado.funcao))
        periodicidadeGrupo = grupo->periodicidade;
    nomeExame = TiposFicha::descricaoTipo(tipo());
}

// Opens an existing record, then lays the header choices and the scope's additions over it in
// memory. Since m_carregados keeps what was read, these show up as pending changes for the save.
OpenRecord OpenRecord::abre(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
    int idFicha, std::optional<PedidoCabecalho> cabecalho)
{
    OpenRecord f;
    f.carrega(s, par, sel, idFicha);
    f.INCLUSAO = false;
    f.LancarChamada = false;
    if (s.variantes().ativa(V::D)) {
        // Under this variant a record is marked for billing on opening; a null, zero or negative
        // value becomes 1, and alteradas then lists FATURAR.
        if (f.valor(QStringLiteral("FATURAR")).isNull() || f.valor(QStringLiteral("FATURAR")).toInt() < 1)
            f.m_valores.insert(QStringLiteral("FATURAR"), 1);
    }
    if (cabecalho) {
        // The header-change dialog's choices, held until the save.
        f.m_valores.insert(QStringLiteral("TIPO_EXAME"), cabecalho->tipo);
        // An invalid QTime with a valid date gives midnight.
        f.m_valores.insert(QStringLiteral("DATA_EXAME"), QDateTime(cabecalho->dataExame, QTime()));
        f.m_valores.insert(QStringLiteral("VALOR_EXAME_CLINICO"), cabecalho->valorExameClinico);
        // An id of zero or less means nobody was chosen and is held as null, not as the number 0.
        f.m_valores.insert(QStringLiteral("ID_RESPONSAVEL"),
            cabecalho->idResponsavel > 0 ? QVariant(cabecalho->idResponsavel) : QVariant());
        f.m_valores.insert(QStringLiteral("ID_CLIENTE_AVULSO"),
            cabecalho->idClienteAvulso > 0 ? QVariant(cabecalho->idClienteAvulso) : QVariant());
        f.nomeExame = cabecalho->itemLista;
        // Moved last, because all the lines above still read from the parameter.
        f.cabecalho = std::move(cabecalho);
    }
    // What the scope would add is held for the save.
    ExamesEscopo::Carga carga = ExamesEscopo::carregaEscopo(s.conexao(), s.IdEmpresaSel, f);
    // The parameter drops the exams alone; whatever else the scope brought is still applied.
    if (f.gerais.NAO_IMPOR_EX_FICHA_PCMSO_NA_ALT() > 0)
        carga.exames.clear();
    ExamesEscopo::aplicaCarga(f, carga);
    return f;
}

// Creates a record and everything beside it in one transaction, and returns it loaded. The order
// matters: answers are gathered before the insert, the questionnaires and the function change need
// the new id, the load must see their results, and the lists are read last. An exception at any
// step up to the commit reaches the caller with nothing committed.
OpenRecord OpenRecord::cria(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
    const QString& clienteAvulso, const NovaFicha::Contexto& ctx, const NovaFicha::Pedido& pedido,
    const Ganchos& ganchos)
{
    auto& c = s.conexao();
    const NovaFicha::Empregado& e = ctx.empregado;
    OpenRecord f;
    // Declared outside the transaction's block because it is filled inside it and applied to the
    // object after the commit.
    ExamesEscopo::Carga carga;
    {
        zk::data::Transaction t(c);
        const ParametrosGerais gerais = ParametrosGerais::le(c);
        // The last record is the one before this one.
        const auto ultima = NovoLancamento::ultimaFicha(c, e.idCliente, e.codigo);
        const bool repetir = par.usuario.REPETIR_VALORES_FICHA_MEDICA() > 0;
        QVariantMap colunas = NovoLancamento::AtribuiNovoLancamento(c, repetir, ultima);

        const int cidade = par.usuario.CIDADE_PADRAO();
        const QString estado = par.usuario.ESTADO_PADRAO().trimmed();
        // Both city and state must be set. A city "Santos" in "SP" gives "Santos-SP", cut to 50
        // characters. Otherwise LOCAL stays as the answers left it, which for a copied record is
        // the last record's place.
        if (cidade > 0 && !estado.isEmpty())
            colunas.insert(QStringLiteral("LOCAL"),
                (Geral::RetornaNomeCidade(c, cidade, estado) + QStringLiteral("-") + estado).left(50));
        const bool consultorio = gerais.MEDICO_CONSULTORIO_VELMORA() > 0;
        if (consultorio)
            colunas.insert(QStringLiteral("ID_MEDICO_EXAMINADOR"), 0);
        else {
            // The operator's physician is looked up first, so that an id with no row in MEDICO is
            // not stored. If none is found, the key is not set here, and a copied record keeps the
            // examiner of the last one.
            const QVariant medico = Sql::value(c,
                QStringLiteral("SELECT FIRST 1 ID_MEDICO FROM MEDICO WHERE ID_MEDICO = :M ORDER BY NOME"),
                { { QStringLiteral("M"), par.usuario.AGENDAMENTO_MEDICO_ATUAL() } });
            if (medico.isValid() && !medico.isNull())
                colunas.insert(QStringLiteral("ID_MEDICO_EXAMINADOR"), medico);
        }
        // A change of function carries the new function and sector; one not
        // chosen yet leaves the employee's (never a blank).
        if (const auto& m = pedido.mudancaFuncao) {
            // ID_FUNCAO and ID_SETOR are among the columns a copy leaves out, so if nothing was
            // chosen the map holds neither.
            if (m->funcaoNova > 0)
                colunas.insert(QStringLiteral("ID_FUNCAO"), m->funcaoNova);
            if (m->setorNovo > 0)
                colunas.insert(QStringLiteral("ID_SETOR"), m->setorNovo);
        }
        if (s.variantes().ativa(V::D))
            colunas.insert(QStringLiteral("FATURAR"), 1);
        // The completion's columns go into the record's own INSERT.
        exigeColunasFicha(c, colunas);
        // The map must be complete by now: it goes into the insert, and carrega later trusts its
        // memo texts to be what the row holds.
        const int id = NovaFicha::criaFicha(s, clienteAvulso, ctx, pedido, colunas);
        // The last record's questionnaires follow its copied answers.
        if (repetir && ultima)
            NovoLancamento::copiaQuestionarios(c, *ultima, id);
        // The employee moves with the record (history row, admission codes).
        if (pedido.mudancaFuncao)
            Geral::Processa_Mudanca_de_Funcao(c, id, *pedido.mudancaFuncao);
        // The record is loaded once, here: what follows writes only the rows
        // beside it, whose lists are read again before the commit.
        f.carrega(s, par, sel, id, &gerais, &colunas);
        // Set before the scope is worked out, because ignorarPeriodicidadeDoAbridor answers from
        // it and carregaEscopo is given this object.
        f.pedidoNovo = pedido;
        // The scope's risks and due exams go in with the record.
        carga = ExamesEscopo::carregaEscopo(c, s.IdEmpresaSel, f);
        // In contrast to abre, where the scope's additions wait for the save, here they are
        // written at once.
        ExamesEscopo::gravaCargaNova(c, id, carga);
        Geral::ProcessaEtiquetaAdmissional(c, e.idCliente, e.codigo);
        const int numero = Geral::RetornaNumeroAso(c, s.IdUsuarioSel, id, true).value_or(0);
        // The hooks are optional and run inside the transaction, so an exception from one of them
        // stops the whole creation.
        if (ganchos.mudancaFuncao)
            ganchos.mudancaFuncao(c, id);
        if (ganchos.escopo)
            ganchos.escopo(c, id);
        // The first read of both lists for this record, as carrega skipped them. It comes after
        // the scope and the hooks, so that rows written by either are included.
        f.recarregaExames(c);
        f.carregaRiscos(c, s.IdEmpresaSel);
        // carrega left the number at 0 for a new record; the one just obtained is put in its
        // place.
        if (numero > 0)
            f.Numero_Aso = numero;
        t.commit();
    }
    f.INCLUSAO = true;
    f.LancarChamada = true;
    ExamesEscopo::aplicaCarga(f, carga);
    // Access date and time are taken from the loaded row, not from the clock, so the object agrees
    // with what was stored.
    f.Presente = f.valor(QStringLiteral("ACESSO_DATA")).toDateTime();
    f.DataAcesso = f.Presente;
    f.HoraAcesso = txt(f.valor(QStringLiteral("ACESSO_HORA")));
    // Replaces the description that carrega chose with the list text of the requested type; an
    // unknown type leaves it as it was.
    if (const auto t = TiposFicha::tipoExame(pedido.tipo))
        f.nomeExame = t->itemLista;
    return f;
}

// Follows the operator's name to the linked employee, then the employee's name to the
// professionals' table, and tells whether that person is a physician. The last link is by name, as
// no id joins the two tables here.
bool IsMedico(zk::data::Connection& c, const QString& nomeOperador, QString* nomeUsuario)
{
    const QVariant func = Sql::value(c, QStringLiteral("SELECT FIRST 1 ID_FUNCIONARIO FROM OPERADORES WHERE NOME = :N"),
        { { QStringLiteral("N"), nomeOperador } });
    if (!func.isValid() || func.isNull())
        return false;
    const QString nome = txt(Sql::value(c, QStringLiteral("SELECT FIRST 1 NOME FROM FUNCIONARIOS WHERE CODIGO = :F"),
        { { QStringLiteral("F"), func } }));
    // Filled in before the remaining tests, so the caller gets the name even if the answer is
    // false. If the operator has no linked employee, the function has already returned and the
    // string is untouched.
    if (nomeUsuario)
        *nomeUsuario = nome;
    if (nome.isEmpty())
        return false;
    // A physician only when exactly one active professional has the name.
    const auto medicos
        = Sql::rows(c, QStringLiteral("SELECT TIPO FROM MEDICO WHERE NOME = :N AND (INATIVO IS NULL OR INATIVO <> 1)"),
            { { QStringLiteral("N"), nome } });
    // With two active namesakes there is no telling which one is the operator, so the answer is
    // false, as it is with none.
    if (medicos.size() != 1)
        return false;
    // The same two types that medicosExaminadores accepts.
    const QString tipo = txt(medicos.front().value(0));
    return tipo == QLatin1String("M") || tipo == QLatin1String("P");
}
