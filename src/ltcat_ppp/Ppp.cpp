/*
 * Turns an employee's occupational records into the plain values a PPP prints, reading the
 * database and writing nothing to it. The small formatters at the top feed the queries below them.
 * `itensDoEmpregado` loads the exam records, has `itens` cut them into periods, then looks up
 * sector, function and `exposicoes` for each period. `empregado`, `cats` and `responsaveis` are
 * independent of that path and of each other, so they can be called in any order. No state is kept
 * between calls: everything comes in through the connection and the ids.
 */
#include "ltcat_ppp/Ppp.h"

#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "platform/data/Sql.h"
#include "registry/clients/CoordenadorPCMSO.h"

#include <QSqlRecord>

#include <algorithm>

namespace Ppp {

// Expects bare digits, because the cuts go by position and punctuation already in the text would
// be counted as characters. "4711301" becomes "47.11-3-01"; "47113" stops after the third piece as
// "47.11-3"; empty text gives an empty result, and anything past the seventh character is dropped.
QString cnae(const QString& armazenado)
{
    const QString c = armazenado.trimmed();
    // Characters 1-2, 3-4, 5 and 6-7 with their separators, as far as they go.
    static const int cortes[][2] = { { 0, 2 }, { 2, 2 }, { 4, 1 }, { 5, 2 } };
    static const QChar separadores[] = { u'.', u'-', u'-' };
    QString r;
    // A piece is started only if the text reaches its first character, so a short code never ends
    // in a dangling separator.
    for (int i = 0; i < 4 && cortes[i][0] < c.size(); ++i) {
        if (i > 0)
            r += separadores[i - 1];
        r += c.mid(cortes[i][0], cortes[i][1]);
    }
    return r;
}

// The separators are written even around empty parts, so an employee with nothing stored yields
// "/-" and not an empty string.
QString ctps(const QString& numero, const QString& serie, const QString& uf)
{
    return numero.trimmed() + u'/' + serie.trimmed() + u'-' + uf.trimmed();
}

QString revezamento(const QString& armazenado)
{
    // Blank text counts as missing, but a filled value is returned as stored, with its outer
    // spaces.
    return armazenado.trimmed().isEmpty() ? QStringLiteral("N/A") : armazenado;
}

QString periodo(const QDate& inicio, const QDate& fim)
{
    // An invalid date becomes empty text while " a " stays, so an open item starting on 1 February
    // 2020 prints "01/02/2020 a " and two missing dates print just " a ".
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    return data(inicio) + QStringLiteral(" a ") + data(fim);
}

// Works purely on its arguments, in one pass over the sorted records: `inicio` carries the start
// of the group being read, and a row is emitted at the group's last record. No accepted record
// means no item, even when the admission date is known.
QList<Item> itens(const QDate& admissao, const QList<Ficha>& fichas)
{
    QList<Ficha> f;
    for (const Ficha& x : fichas)
        if (x.tipoExame.size() == 1 && x.tipoExame.at(0) >= u'0' && x.tipoExame.at(0) <= u'4')
            f << x;
    // Stability matters for records of the same day: they keep the order they came in, which for
    // `itensDoEmpregado` is by ID_FICHA. An unstable sort could swap two sectors within a day and
    // change the items.
    std::stable_sort(f.begin(), f.end(), [](const Ficha& a, const Ficha& b) { return a.data < b.data; });
    QList<Item> r;
    QDate inicio = admissao;
    // Only the earliest record is considered, and it also supplies the start when the admission
    // date is missing.
    if (!f.isEmpty() && f.first().tipoExame == u"0" && f.first().data.isValid()
        && (!admissao.isValid() || f.first().data < admissao))
        inicio = f.first().data;
    for (int i = 0; i < f.size(); ++i) {
        const Ficha& ultima = f.at(i);
        // The last record is tested first, which keeps `f.at(i + 1)` from reading past the end.
        // Only a change of sector or function splits a group; the exam type does not.
        const bool fechaGrupo
            = i + 1 == f.size() || f.at(i + 1).idSetor != ultima.idSetor || f.at(i + 1).idFuncao != ultima.idFuncao;
        if (!fechaGrupo)
            continue;
        // When a group ends on an admission exam later than the running start, the period begins
        // at that exam. Admission 01/01, exam "0" in sector A on 05/01, exam "1" in sector B on
        // 10/06: item 1 runs from 05/01 to 05/01, and item 2 starts on 05/01 and stays open.
        if (ultima.tipoExame == u"0" && ultima.data > inicio)
            inicio = ultima.data;
        QDate fim = ultima.data;
        // An invalid end date is the mark of an open item; `periodo` then prints nothing after the
        // " a ".
        if (i + 1 == f.size() && ultima.tipoExame != u"4")
            fim = QDate();
        r.append({ int(r.size()) + 1, ultima.idSetor, ultima.idFuncao, inicio, fim });
        // The next item starts on the very day this one ended, so consecutive items share a
        // boundary date. After the last record this may be invalid, but the loop is over by then.
        inicio = fim;
    }
    return r;
}

// Keys must match the column names of the work table letter for letter, accents and odd spellings
// included. When the company or function row is not found its keys are left out of the map, so a
// reader must expect them to be absent.
QVariantMap empregado(zk::data::Connection& c, int idCliente, int idEmpregado, const QDate& emissao)
{
    namespace Sql = zk::data::Sql;
    const auto e = Sql::rows(c,
        QStringLiteral("SELECT CODIGO, ID_CLIENTE, ID_CLIENTE_PPP, NOME, CODIGO_SETOR, CODIGO_FUNCAO, BR_PDH, NIT, "
                       "DATA_NASCIMENTO, SEXO, CTPS, CTPS_SERIE, CTPS_ESTADO, DATA_ADMISSAO, DATA_DEMISSAO, GFIP, "
                       "REVESAMENTO, CARGO_DE_GERENCIA FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    if (e.empty())
        return {};
    const QSqlRecord& l = e.front();
    const auto v = [&](const char* col) { return l.value(QString::fromLatin1(col)); };
    // A null column converts to 0, so null, zero and negative ids all fall back to the employee's
    // own client.
    const int clientePpp = v("ID_CLIENTE_PPP").toInt() > 0 ? v("ID_CLIENTE_PPP").toInt() : idCliente;
    const int setor = v("CODIGO_SETOR").toInt();
    const int funcao = v("CODIGO_FUNCAO").toInt();
    QVariantMap r;
    r[QStringLiteral("IdEmpregado")] = idEmpregado;
    r[QStringLiteral("IdCliente")] = idCliente;
    r[QStringLiteral("IdClientePPP")] = clientePpp;
    r[QStringLiteral("IdSetor")] = setor;
    r[QStringLiteral("IdFuncao")] = funcao;
    r[QStringLiteral("NomeEmpregado")] = v("NOME").toString();
    const auto empresa = Sql::rows(c,
        QStringLiteral("SELECT RAZAO_SOCIAL, CNPJ_CPF, CNAE, RESPONSAVEL, NIT FROM CLIENTE WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), clientePpp } });
    if (!empresa.empty()) {
        const QSqlRecord& x = empresa.front();
        r[QStringLiteral("NomeEmpresarial")] = x.value(0).toString();
        r[QStringLiteral("CNPJDomicilio")] = x.value(1).toString();
        r[QStringLiteral("CNPJ_CEI")] = x.value(1).toString();
        r[QStringLiteral("CNAE")] = cnae(x.value(2).toString());
        r[QStringLiteral("PPP_NomeRepresentante")] = x.value(3).toString();
        r[QStringLiteral("PPP_NitRepresentante")] = x.value(4).toString();
    }
    r[QStringLiteral("BR/PDH")] = v("BR_PDH").toString();
    r[QStringLiteral("NIT")] = v("NIT").toString();
    r[QStringLiteral("DataNascimento")] = v("DATA_NASCIMENTO").toDate();
    r[QStringLiteral("Sexo")] = v("SEXO").toString();
    r[QStringLiteral("CTPS")] = ctps(v("CTPS").toString(), v("CTPS_SERIE").toString(), v("CTPS_ESTADO").toString());
    r[QStringLiteral("DataAdmissão")] = v("DATA_ADMISSAO").toDate();
    r[QStringLiteral("DataDemissao")] = v("DATA_DEMISSAO").toDate();
    r[QStringLiteral("GFIP")] = v("GFIP").toString();
    r[QStringLiteral("Revesamento")] = revezamento(v("REVESAMENTO").toString());
    // This period covers the whole employment, admission to dismissal, unlike the periods per
    // sector and function that `itens` works out.
    const QString p = periodo(v("DATA_ADMISSAO").toDate(), v("DATA_DEMISSAO").toDate());
    r[QStringLiteral("Periodo")] = p;
    r[QStringLiteral("ProfissiografiaPeriodo")] = p;
    r[QStringLiteral("Setor")] = Geral::RetornaDescSetor(c, idCliente, setor);
    // Function codes belong to the employee's own client, so this lookup uses `idCliente`;
    // `clientePpp` would search another client's list.
    const auto f = Sql::rows(c,
        QStringLiteral("SELECT DESCRICAO, CBO, ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C AND "
                       "CODIGO = :F"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), funcao } });
    if (!f.empty()) {
        r[QStringLiteral("Funcao")] = f.front().value(0).toString();
        r[QStringLiteral("CBO")] = f.front().value(1).toString();
        r[QStringLiteral("DescricaoAtividades")] = f.front().value(2).toString();
        r[QStringLiteral("ProfissiografiaDescFuncoes")] = f.front().value(2).toString();
    }
    r[QStringLiteral("Cargo")] = v("CARGO_DE_GERENCIA").toString();
    r[QStringLiteral("PPP_DataEmissao")] = emissao;
    return r;
}

QList<ItemPpp> itensDoEmpregado(zk::data::Connection& c, int idEmpresa, int idCliente, int idEmpregado)
{
    namespace Sql = zk::data::Sql;
    const zk::data::Params chave { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } };
    QList<Ficha> fichas;
    // The type is trimmed because `itens` accepts exactly one character, and a value padded with
    // spaces would be dropped there. The order by ID_FICHA settles records of the same day.
    for (const QSqlRecord& l : Sql::rows(c,
             QStringLiteral("SELECT TIPO_EXAME, DATA_EXAME, ID_SETOR, ID_FUNCAO FROM FICHA_MEDICA WHERE ID_CLIENTE = "
                            ":C AND ID_EMPREGADO = :E AND TIPO_EXAME IN ('0', '1', '2', '3', '4') ORDER BY "
                            "DATA_EXAME, ID_FICHA"),
             chave))
        fichas.append({ l.value(0).toString().trimmed(), l.value(1).toDateTime().date(), l.value(2).toInt(),
            l.value(3).toInt() });
    const QDate admissao = Sql::value(
        c, QStringLiteral("SELECT DATA_ADMISSAO FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"), chave)
                               .toDateTime()
                               .date();
    QList<ItemPpp> r;
    // Each item costs several further queries. Two items of the same sector and function repeat
    // them, since nothing is cached between rounds.
    for (const Item& i : itens(admissao, fichas)) {
        ItemPpp x;
        x.item = i;
        x.periodo = periodo(i.inicio, i.fim);
        x.setor = Geral::RetornaDescSetor(c, idCliente, i.idSetor);
        const auto f = Sql::rows(c,
            QStringLiteral("SELECT DESCRICAO, CBO, ATIVIDADES_DESENVOLVIDAS FROM CLIENTE_FUNCAO WHERE ID_CLIENTE = :C "
                           "AND CODIGO = :F"),
            { { QStringLiteral("C"), idCliente }, { QStringLiteral("F"), i.idFuncao } });
        if (!f.empty()) {
            x.funcao = f.front().value(0).toString();
            x.cbo = f.front().value(1).toString();
            x.atividades = f.front().value(2).toString();
        }
        // The exposures take no date: an item from years ago is filled from the same latest PPRA
        // as the current one.
        x.exposicoes = exposicoes(c, idEmpresa, idCliente, i.idSetor, i.idFuncao);
        r.append(x);
    }
    return r;
}

QList<Cat> cats(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    // The CATs the employee form records are its S-2210 events: registered on
    // the day eSocial gave the receipt (the accident's day while not sent),
    // numbered by that receipt. Rows of the older CAT table count as well.
    QList<Cat> r;
    // The literal 0 or 1 in the third column names the source and serves only the sort: on equal
    // dates the CAT rows come before the events, then the id decides. UNION ALL removes no
    // duplicates, so a communication held in both tables is listed twice. An event without a
    // receipt gets an empty number.
    for (const QSqlRecord& l : zk::data::Sql::rows(c,
             QStringLiteral("SELECT DATA_CAT, NUMERO, 0, ID_CAT FROM CAT WHERE ID_CLIENTE = :C1 AND ID_EMPREGADO = :E1 "
                            "UNION ALL "
                            "SELECT COALESCE(CAST(MENSAGERIA_DATA_HORA_RECIBO AS DATE), DTACID), "
                            "MENSAGERIA_NR_RECIBO, 1, ID_CODIGO FROM ES1_EVENTOS_S_2210 "
                            "WHERE ID_CLIENTE = :C2 AND ID_EMPREGADO = :E2 ORDER BY 1, 3, 4"),
             { { QStringLiteral("C1"), idCliente }, { QStringLiteral("E1"), idEmpregado },
                 { QStringLiteral("C2"), idCliente }, { QStringLiteral("E2"), idEmpregado } }))
        r.append({ l.value(0).toDate(), l.value(1).toString().trimmed() });
    return r;
}

Responsaveis responsaveis(
    zk::data::Connection& c, int idEmpresa, int idCliente, int idEmpregado, int idMedicoCoordenador, int idEngenheiro)
{
    namespace Sql = zk::data::Sql;
    const zk::data::Params chave { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } };
    // No filter on exam type here, unlike `itensDoEmpregado`: the first and last records of
    // whatever type set the limits of the period.
    const auto fichas = Sql::rows(c,
        QStringLiteral("SELECT DATA_EXAME, ID_MEDICO_COORDENADOR_PCMSO FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND "
                       "ID_EMPREGADO = :E ORDER BY DATA_EXAME, ID_FICHA"),
        chave);
    const QDate admissao = Sql::value(
        c, QStringLiteral("SELECT DATA_ADMISSAO FROM EMPREGADO WHERE ID_CLIENTE = :C AND CODIGO = :E"), chave)
                               .toDate();
    // MIN over no contracts still returns a row, holding null, hence the null test below.
    const QVariant contrato = Sql::value(c,
        QStringLiteral("SELECT MIN(DATA_INICIO) FROM CONTRATO WHERE ID_EMPRESA = :M AND CODIGO_CLIENTE = :C"),
        { { QStringLiteral("M"), idEmpresa }, { QStringLiteral("C"), idCliente } });
    QDate inicio;
    // The later date wins: admission on 10/03/2015 and first contract on 01/06/2018 give
    // 01/06/2018. An invalid admission compares lower than a valid date, so the contract date is
    // then used.
    if (!contrato.isNull())
        inicio = std::max(admissao, contrato.toDateTime().date());
    else if (!fichas.empty())
        inicio = fichas.front().value(0).toDateTime().date();
    else
        inicio = admissao;
    const QDate fim = fichas.empty() ? QDate() : fichas.back().value(0).toDateTime().date();
    // Dates before 1900 are the blank dates of old rows.
    const auto data = [](const QDate& d) { return d.isValid() && d.year() > 1899 ? d : QDate(); };
    const QString periodoTexto = periodo(data(inicio), data(fim));

    // Gives a list of one or none. The braces fill `Responsavel` in declaration order, so the
    // columns have to stay NIT, CRM, NOME after the period.
    const auto profissional = [&](int id, bool medico) -> QList<Responsavel> {
        if (id <= 0)
            return {};
        const auto l = Sql::rows(c,
            QStringLiteral("SELECT NIT, CRM, NOME FROM MEDICO WHERE ID_MEDICO = :I AND COALESCE(INATIVO, 0) <> 1"),
            { { QStringLiteral("I"), id } });
        if (l.empty())
            return {};
        return { { periodoTexto, l.front().value(0).toString(), l.front().value(1).toString(),
            (medico ? QStringLiteral("DR. ") : QString()) + l.front().value(2).toString() } };
    };
    // The fallback depends on the id alone: if the last record names a coordinator who is
    // inactive, the list comes out empty and `doCliente` is not asked.
    int medico = fichas.empty() ? 0 : fichas.back().value(1).toInt();
    if (medico <= 0)
        medico = CoordenadorPCMSO::doCliente(c, idCliente, idMedicoCoordenador);
    return { profissional(medico, true), profissional(idEngenheiro, false) };
}

namespace {

QString simNao(const QVariant& v)
{
    // Only a capital "S" counts as yes; null, empty and other text all read "Não".
    return v.toString().trimmed() == u"S" ? QStringLiteral("Sim") : QStringLiteral("Não");
}

QString intensidade(const QString& v)
{
    const QString t = v.trimmed();
    if (t == u"C")
        return QStringLiteral("Contínuo");
    if (t == u"I")
        return QStringLiteral("Intermitente");
    if (t == u"E")
        return QStringLiteral("Eventual");
    // Unknown codes pass through untrimmed, so text already written out in full is kept.
    return v;
}

bool fisicoQuimicoBiologico(const QString& r)
{
    // Compares whole strings, so callers trim the stored code first.
    return r == u"F" || r == u"Q" || r == u"B";
}

} // namespace

// The recognition is selected by sector; `idFuncao` serves only to find the PCMSO group.
QList<Exposicao> exposicoes(zk::data::Connection& c, int idEmpresa, int idCliente, int idSetor, int idFuncao)
{
    namespace Sql = zk::data::Sql;
    // The client's own latest PPRA, never the one of the client selected elsewhere.
    const int idPpra = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 ID_PPRA FROM PPRA WHERE ID_CLIENTE = :C ORDER BY ANO_BASE DESC, ID_PPRA DESC"),
        { { QStringLiteral("C"),
            idCliente } }).toInt();
    struct Reconhecida {
        QString risco;
        int idAgente = 0;
        QSqlRecord linha;
    };
    QList<Reconhecida> reconhecidas;
    // Without a PPRA the id is 0 and the list stays empty: group agents are then returned without
    // their recognition fields, and without a group the result is empty.
    if (idPpra > 0)
        for (const QSqlRecord& l : Sql::rows(c,
                 QStringLiteral("SELECT A.ID_RISCO, A.ID_AGENTE, A.INTENSIDADE, A.EPI_EFICAZ, A.EPC_EFICAZ, A.CA "
                                "FROM PPRA_RECONHECIMENTO R JOIN PPRA_RECONHECIMENTO_AGENTES A ON "
                                "A.ID_RECONHECIMENTO = R.ID_RECONHECIMENTO WHERE R.ID_CLIENTE = :C AND "
                                "R.RECONHECIMENTO_ANTECIPACAO = 'R' AND R.REALIZADO > 0 AND R.ID_SETOR = :S AND "
                                "R.ID_PPRA = :P ORDER BY R.ID_RECONHECIMENTO, A.ID_AGENTE"),
                 { { QStringLiteral("C"), idCliente }, { QStringLiteral("S"), idSetor },
                     { QStringLiteral("P"), idPpra } }))
            reconhecidas.append({ l.value(0).toString().trimmed(), l.value(1).toInt(), l });

    // Reads by column name, so the SELECT above must keep CA, EPC_EFICAZ, EPI_EFICAZ and
    // INTENSIDADE.
    const auto completa = [&](Exposicao& e, const QSqlRecord& l) {
        e.ca = l.value(QStringLiteral("CA")).toString();
        e.epcEficaz = simNao(l.value(QStringLiteral("EPC_EFICAZ")));
        e.epiEficaz = simNao(l.value(QStringLiteral("EPI_EFICAZ")));
        e.intensidade = intensidade(l.value(QStringLiteral("INTENSIDADE")).toString());
    };
    QList<Exposicao> r;
    const auto grupo = Geral2::GrupoPCMSOEmpregado(c, idCliente, idSetor, idFuncao);
    if (grupo) {
        for (const QSqlRecord& l : Sql::rows(c,
                 QStringLiteral("SELECT ID_RISCO, ID_AGENTE FROM ESCOPO_RISCOS_AGENTES WHERE ID_ESCOPO = :E ORDER BY "
                                "ID_RISCO, ID_AGENTE"),
                 { { QStringLiteral("E"), grupo->idEscopo } })) {
            Exposicao e;
            e.tipoRisco = l.value(0).toString().trimmed();
            if (!fisicoQuimicoBiologico(e.tipoRisco))
                continue;
            e.idAgente = l.value(1).toInt();
            e.descAgente = Geral::RetornaDescAgente(c, idEmpresa, e.idAgente);
            e.tecnica = QStringLiteral("Qualitativa");
            // The first match wins. As the list is ordered by ID_RECONHECIMENTO, an agent
            // recognised twice takes its values from the lowest id.
            for (const Reconhecida& x : std::as_const(reconhecidas))
                if (x.risco == e.tipoRisco && x.idAgente == e.idAgente) {
                    completa(e, x.linha);
                    break;
                }
            r.append(e);
        }
        // A group that exists decides the result even when none of its agents qualifies; the
        // recognition list is not used as a substitute then.
        return r;
    }
    // One row per recognised agent, without merging: an agent present in two recognitions appears
    // twice.
    for (const Reconhecida& x : std::as_const(reconhecidas)) {
        if (!fisicoQuimicoBiologico(x.risco))
            continue;
        Exposicao e;
        e.tipoRisco = x.risco;
        e.idAgente = x.idAgente;
        e.descAgente = Geral::RetornaDescAgente(c, idEmpresa, e.idAgente);
        e.tecnica = QStringLiteral("Qualitativa");
        completa(e, x.linha);
        r.append(e);
    }
    return r;
}

} // namespace Ppp
