/*
 * Works out what the employee's PCMSO group brings to a medical record: remark, fitness
 * statements, risks, the exams to add and the exams whose last result is still in force.
 * carregaEscopo comes first and only reads, gathering everything in a Carga; for each exam line of
 * the group it fills an Entrada and lets decide judge it, with mesesDeValidade giving the months
 * of validity. The Carga then goes to aplicaCarga, which puts it on the open record, or to
 * gravaCargaNova, which inserts its risks and exams into the tables.
 */
#include "medical_record/ExamesEscopo.h"

#include "core/GeralDatas.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/Variantes.h"
#include "medical_record/EditorFicha.h"
#include "medical_record/InstalacaoFicha.h"
#include "pcmso/ExamesGrupo.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSqlRecord>

#include <optional>

namespace Sql = zk::data::Sql;

namespace ExamesEscopo {

namespace {

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// An exam code as the engine compares two of them here (its collation
// ignores case; trailing blanks never count).
QString chaveExame(const QString& codigo)
{
    // Only trailing blanks go, so "aud  " becomes "AUD" while a leading blank still makes a
    // different key. Inserts and look-ups in the two hashes below must both use this key, or an
    // exam would miss its type or its last result.
    qsizetype n = codigo.size();
    while (n > 0 && codigo[n - 1] == QLatin1Char(' '))
        --n;
    return codigo.left(n).toUpper();
}

bool resultadoValido(const QString& r)
{
    return r == QLatin1String("N") || r == QLatin1String("A") || r == QLatin1String("E") || r == QLatin1String("T");
}

} // namespace

int mesesDeValidade(const Entrada& e)
{
    // Comes before the last exam is looked at, so a dismissal audiometry does not use the group's
    // months: a CNAE grade of 3 or more gives 3 months, a lower or null one gives 4.
    if (e.tipoFicha == TiposFicha::kDemissional && e.codigo == QLatin1String("AUD"))
        return e.grauRiscoCnae >= 3 ? 3 : 4;
    if (!e.ultimo)
        return 0;
    const QString t = e.ultimo->tipo.trimmed();
    // The interval is picked by the type of the record that held the last exam, not by the type of
    // the open one.
    if (t == TiposFicha::kAdmissional)
        return e.mesesAposAdmissao;
    if (t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3") || t == QLatin1String("4"))
        return e.mesesPeriodicidade;
    return 0;
}

Resultado decide(const Entrada& e)
{
    Resultado r;
    static const QStringList ocupacionais
        = { QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") };
    // The position in this list is also the index into e.tipos, so type "3" reads e.tipos[3];
    // reordering the list would read the wrong flag. A type outside it gives -1 and leaves with
    // the default result.
    const int i = ocupacionais.indexOf(e.tipoFicha.trimmed());
    if (i < 0 || !e.tipos[i])
        return r;
    if (e.ultimo && resultadoValido(e.ultimo->resultado.trimmed()))
        r.validoAte = Geral::SomaMes(e.ultimo->data, mesesDeValidade(e));
    // Any one of these makes the exam due. Without a last exam, or with a result outside the four
    // accepted ones, validoAte stays invalid and the exam is due. On the last valid day itself it
    // is not yet due; a day later it is.
    const bool devido = e.periodicidadeObrigatorio > 0 || e.ignorarGlobal || e.marcadoNoAbridor
        || !r.validoAte.isValid() || e.dataExame > r.validoAte;
    const bool audDemissionalB
        = e.varianteB && e.codigo == QLatin1String("AUD") && e.tipoFicha.trimmed() == TiposFicha::kDemissional;
    if (devido || audDemissionalB) {
        r.decisao = Decisao::Inclui;
        return r;
    }
    r.decisao = Decisao::EmDia;
    // ignorarGlobal is false by now, since it would have made the exam due above, so the record's
    // own flag decides whether the exam is listed.
    r.listado = !e.ignorarGlobal && !e.ignorarDaFicha;
    return r;
}

Carga carregaEscopo(zk::data::Connection& c, int idEmpresa, const OpenRecord& ficha)
{
    Carga k;
    const auto grupo
        = Geral2::GrupoPCMSOEmpregado(c, ficha.empregado.idCliente, ficha.empregado.setor, ficha.empregado.funcao);
    if (!grupo || grupo->idEscopo == 0)
        return k;
    k.temGrupo = true;
    k.idEscopo = grupo->idEscopo;
    const auto g = Sql::rows(c,
        QStringLiteral("SELECT OBSERVACOES, OBS_ASO_APTO_TRAB_ALT, TESTE_EQUILIBRIO, APTO_TRAB_MAQ_MOVEIS, "
                       "APTO_TRAB_IND_ALIM, APTO_TRAB_ELETRICIDADE, APTO_A_CONDUZIR_VEICULO, APTO_TRBALHO_A_QUENTE, "
                       "APTO_OPERAR_MAQ_PESADAS, APTO_A_CONDUZIR_VEIC_GRANDE, INAPTO_TRABALHAR_ELETRICIDADE, "
                       "APTO_OPE_PLATAFORMA_TRAF_AEREO, APTO_TRABALHO_ALTURA_INTERNO FROM ESCOPO_PCMSO "
                       "WHERE ID_ESCOPO = :E"),
        { { QStringLiteral("E"), k.idEscopo } });
    if (!g.empty()) {
        k.observacoes = g.front().value(0).toString();
        k.obsAsoAptoTrabAlt = g.front().value(1).toInt();
        // Columns 2.. in the statements' packed order, skipping the report (3).
        const int posicoes[11] = { 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11 };
        // Column 2 + i feeds position posicoes[i]: for i = 3, column 5 (APTO_TRAB_ELETRICIDADE)
        // sets position 4. A new column needs its entry at the same place in the query and in the
        // array. Only a value of 1 sets a statement; null reads as 0.
        for (int i = 0; i < 11; ++i)
            k.aptidoes[posicoes[i]] = g.front().value(2 + i).toInt() == 1;
    }
    if (EditorFicha::ProcessaTipoExame(ficha.tipo(), QStringLiteral("Lançamento de Riscos")))
        for (const QSqlRecord& r : Sql::rows(c,
                 QStringLiteral("SELECT R.ID_RISCO, R.ID_AGENTE, A.CODIGO_ESOCIAL, A.DESCRICAO FROM "
                                "ESCOPO_RISCOS_AGENTES R JOIN AGENTE A ON A.ID_AGENTE = R.ID_AGENTE "
                                "WHERE R.ID_ESCOPO = :E ORDER BY R.ID_RISCO, A.DESCRICAO_ORDENADA, R.ID_AGENTE"),
                 { { QStringLiteral("E"), k.idEscopo } }))
            k.riscos.push_back({ txt(r.value(0)), r.value(1).toInt(), txt(r.value(2)), txt(r.value(3)) });
    if (!EditorFicha::ProcessaTipoExame(ficha.tipo(), QStringLiteral("lançamento de exames")))
        return k;

    const auto linhas = ExamesGrupo::linhasDoGrupo(c, k.idEscopo);
    if (linhas.isEmpty())
        return k;
    const ParametrosGerais& gerais = ficha.gerais;
    const bool ignorarGlobal = gerais.PERIODICIDADE_IGNORAR() > 0;
    const int grau = Sql::value(c,
        QStringLiteral(
            "SELECT FIRST 1 N.RISCO FROM CLIENTE C JOIN CNAE N ON N.CODIGO = C.CNAE WHERE C.ID_CLIENTE = :C"),
        { { QStringLiteral("C"), ficha.empregado.idCliente } })
                         .toInt();
    // The table-27 display: per client, or for the whole clinic.
    bool tabela27 = false;
    // With the per-client switch on, the clinic-wide one is not consulted, even when the client's
    // own flag is 0.
    if (gerais.MOSTRAR_EXAMES_TAB27_POR_CLI() > 0)
        tabela27
            = Sql::value(c, QStringLiteral("SELECT ASO_MOSTRAR_EXAMES_TABELA27 FROM CLIENTE WHERE ID_CLIENTE = :C"),
                  { { QStringLiteral("C"), ficha.empregado.idCliente } })
                  .toInt()
            > 0;
    else
        tabela27 = gerais.ASO_MOSTRAR_EXAMES_TABELA27() > 0;
    // The group's exam types, the own company's row first, in one read.
    struct Tipo {
        int periodicidadeObrigatorio = 0;
        QVariant descricao, cod27;
    };
    QHash<QString, Tipo> tipos;
    for (const QSqlRecord& r : Sql::rows(c,
             QStringLiteral("SELECT T.CODIGO, T.PERIODICIDADE_OBRIGATORIO, T.DESCRICAO, T.CODIGO_ESOCIAL_TABELA_27 "
                            "FROM TIPO_EXAME T WHERE T.CODIGO IN (SELECT X.ID_EXAME FROM ESCOPO_EXAMES X "
                            "WHERE X.ID_ESCOPO = :E) ORDER BY CASE WHEN T.ID_EMPRESA = :EMP THEN 0 ELSE 1 END"),
             { { QStringLiteral("E"), k.idEscopo }, { QStringLiteral("EMP"), idEmpresa } })) {
        const QString chave = chaveExame(r.value(0).toString());
        // QHash::insert would replace an earlier entry, so this test is what lets the own
        // company's row, sorted first, win over another company's row with the same code.
        if (!tipos.contains(chave))
            tipos.insert(chave, { r.value(1).toInt(), r.value(2), r.value(3) });
    }
    // The employee's latest result of each exam on his other records, read
    // once when the first exam asks for it. The employee's records lead
    // (their index), each joined by its key; the date's index may not drive
    // the plan.
    std::optional<QHash<QString, UltimoAtendimento>> ultimos;
    auto ultimoDe = [&](const QString& exame) -> std::optional<UltimoAtendimento> {
        // Empty means not read yet, which differs from read and found nothing: an employee with no
        // other record costs one query, not one per exam.
        if (!ultimos) {
            ultimos.emplace();
            for (const QSqlRecord& u : Sql::rows(c,
                     QStringLiteral("SELECT E.ID_EXAME, F.DATA_EXAME, F.TIPO_EXAME, E.RESULTADO FROM FICHA_MEDICA F "
                                    "JOIN FICHA_MEDICA_EXAMES E ON E.ID_FICHA = F.ID_FICHA WHERE F.ID_EMPREGADO = :EMP "
                                    "AND F.ID_FICHA <> :F ORDER BY F.DATA_EXAME + 0 DESC, F.ID_FICHA DESC"),
                     { { QStringLiteral("EMP"), ficha.empregado.codigo }, { QStringLiteral("F"), ficha.idFicha() } })) {
                const QString chave = chaveExame(u.value(0).toString());
                // Rows come newest first, the higher ID_FICHA first on equal dates, so the first
                // row of each exam is the latest. It wins even if decide does not accept its
                // result; an older accepted result is then not looked for.
                if (!ultimos->contains(chave))
                    ultimos->insert(chave, UltimoAtendimento { u.value(1).toDate(), txt(u.value(2)), txt(u.value(3)) });
            }
        }
        const auto it = ultimos->constFind(chaveExame(exame));
        return it == ultimos->cend() ? std::nullopt : std::optional<UltimoAtendimento>(*it);
    };
    for (const ExamesGrupo::Linha& l : linhas) {
        Entrada e;
        e.tipoFicha = ficha.tipo();
        e.dataExame = ficha.dataExame();
        e.ignorarDaFicha = ficha.valor(QStringLiteral("PERIODICIDADE_IGNORAR")).toInt() >= 1;
        e.codigo = l.exame;
        e.tipos = l.tipos;
        e.mesesAposAdmissao = l.mesesAposAdmissao;
        e.mesesPeriodicidade = l.mesesPeriodicidade;
        e.ignorarGlobal = ignorarGlobal;
        e.marcadoNoAbridor = ficha.ignorarPeriodicidadeDoAbridor();
        e.grauRiscoCnae = grau;
        e.varianteB = Variantes::instalacao().ativa(V::B);
        const auto tipoIt = tipos.constFind(chaveExame(l.exame));
        const Tipo* tipo = tipoIt == tipos.cend() ? nullptr : &*tipoIt;
        if (tipo)
            e.periodicidadeObrigatorio = tipo->periodicidadeObrigatorio;
        // Required first: an exam the type does not ask for needs no look-up.
        if (decide(e).decisao == Decisao::NaoExigido)
            continue;
        e.ultimo = ultimoDe(l.exame);
        const Resultado r = decide(e);
        if (r.decisao == Decisao::Inclui) {
            if (!ficha.temExame(l.exame)) {
                OpenRecord::Exame x;
                x.codigo = l.exame;
                x.dataMarcacao = ficha.dataExame();
                x.padrao = QStringLiteral("S");
                k.exames << x;
            }
        } else if (r.decisao == Decisao::EmDia && r.listado) {
            OpenRecord::ExameEmDia d;
            d.idEmpregado = ficha.empregado.codigo;
            d.codigo = l.exame;
            d.descricao = QStringLiteral("(*) ") + (tipo ? txt(tipo->descricao) : l.descricao);
            // ultimo is set here: decide answers EmDia only with a valid date, which it computes
            // only from a last exam.
            d.dataSolicitacao = e.ultimo->data;
            const QString cod27 = tipo ? txt(tipo->cod27) : QString();
            if (tabela27 && !cod27.isEmpty()) {
                d.codigo = cod27;
                d.descricao = QStringLiteral("(*) ")
                    + txt(
                        Sql::value(c, QStringLiteral("SELECT DESCRICAO FROM ES_TABELA_27_PROC_DIAG WHERE CODIGO = :C"),
                            { { QStringLiteral("C"), cod27 } }));
            }
            k.emDia << d;
            k.textoEmDia += QStringLiteral("(") + Geral::RetornaDescExameCompl(c, idEmpresa, l.exame)
                + QStringLiteral(")->(") + e.ultimo->data.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(") ");
            ++k.qtdEmDia;
        }
    }
    return k;
}

void aplicaCarga(OpenRecord& ficha, const Carga& k)
{
    // Replaced even when there is no group, so the lists of an earlier load do not linger.
    ficha.examesEmDia = k.emDia;
    ficha.ExamesEmDia = k.textoEmDia;
    ficha.QtdExamesEmDia = k.qtdEmDia;
    if (!k.temGrupo)
        return;
    if (EditorFicha::ProcessaTipoExame(ficha.tipo(), QStringLiteral("Lançamento de Riscos"))) {
        ficha.mensagemGrupo = k.obsAsoAptoTrabAlt;
        ficha.aptidoesGrupo = k.aptidoes;
    }
    // The record's own risks stand; the group's only fill a record without any.
    if (ficha.riscos.isEmpty() && !k.riscos.isEmpty()) {
        ficha.riscos = k.riscos;
        ficha.riscosNovos = k.riscos;
    }
    for (const OpenRecord::Exame& x : k.exames)
        ficha.incluiExame(x.codigo, x.dataMarcacao, x.padrao);
    // The group's remark once, never again at the next opening.
    const QString obs = ficha.valor(QStringLiteral("OBSERVACAO_ASO")).toString();
    const QString grupo = k.observacoes.trimmed();
    // The search uses the trimmed remark, while the untrimmed one is appended after a carriage
    // return: "X" with the group remark "Y" becomes "X", return, "Y", and the next opening finds
    // "Y" and adds nothing. If either text has since been edited so that it no longer matches, the
    // remark is appended again.
    if (!grupo.isEmpty() && !obs.contains(grupo))
        ficha.define(QStringLiteral("OBSERVACAO_ASO"), obs + QChar(13) + k.observacoes);
}

// Writes only the risks and exams; the remark and statements are not stored here. It does not look
// for existing rows, so calling it twice for one record sends the same inserts twice.
void gravaCargaNova(zk::data::Connection& c, int idFicha, const Carga& k)
{
    for (const OpenRecord::Risco& r : k.riscos)
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_RISCOS (ID_FICHA, ID_RISCO, ID_AGENTE) VALUES (:F, :R, :A)"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("R"), r.idRisco },
                { QStringLiteral("A"), r.idAgente } });
    // A null QTime beside a valid date becomes midnight, so DATA_MARCACAO carries the day alone.
    for (const OpenRecord::Exame& x : k.exames)
        Sql::exec(c,
            QStringLiteral("INSERT INTO FICHA_MEDICA_EXAMES (ID_FICHA, ID_EXAME, DATA_MARCACAO, PADRAO) "
                           "VALUES (:F, :X, :D, :P)"),
            { { QStringLiteral("F"), idFicha }, { QStringLiteral("X"), x.codigo },
                { QStringLiteral("D"), QDateTime(x.dataMarcacao, QTime()) }, { QStringLiteral("P"), x.padrao } });
}

} // namespace ExamesEscopo
