/*
 * Turns a medical record into its S-2220 event row with child exam rows, for one saved record or
 * for a client's records from a start date. A FonteS2220 is read first and carries the record
 * through each build; the build then checks whether an event is due, finds or creates its row,
 * rewrites the exams and fills the columns. The single build clears the client's open events
 * before it starts, while the batch clears them once and then calls the variant without clean-up
 * for each record. The refresh of an accepted event shares the same exam and column filling but
 * keeps the state columns out of its update.
 */
#include "esocial/GeraS2220.h"

#include "core/GeralDocumentos.h"
#include "core/GeralTextos.h"
#include "core/Instalacao.h"
#include "core/Progresso.h"
#include "esocial/EventosESocial.h"
#include "esocial/LeiturasESocial.h"
#include "platform/common/Error.h"
#include "platform/data/Connection.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QHash>
#include <QSqlRecord>

#include <functional>
#include <vector>

namespace eSocial {

using zk::data::Params;
using zk::data::Sql::exec;
using zk::data::Sql::rows;
using zk::data::Sql::value;

namespace {

// These two names go to the insere, atualiza and limpaEventosAbertos calls, while the SQL texts
// below spell the tables out, so a renamed table has to change in both places.
const QString kEventos = QStringLiteral("ES1_EVENTOS_S_2220");
const QString kExames = QStringLiteral("ES1_EVENTOS_S_2220_EXAMES");

// Procedure codes of "other procedures", whose note names the exam.
const QStringList kOutrosProcedimentos = { QStringLiteral("0583"), QStringLiteral("0998"), QStringLiteral("0999"),
    QStringLiteral("1128"), QStringLiteral("1230"), QStringLiteral("1992"), QStringLiteral("1993"),
    QStringLiteral("1994"), QStringLiteral("1995"), QStringLiteral("1996"), QStringLiteral("1997"),
    QStringLiteral("1998"), QStringLiteral("1999"), QStringLiteral("9999") };

QString texto(const QSqlRecord& r, const char* campo)
{
    return textoDe(r, campo);
}

int inteiro(const QSqlRecord& r, const char* campo)
{
    return inteiroDe(r, campo);
}

QDate data(const QSqlRecord& r, const char* campo)
{
    return dataDe(r, campo);
}

// Serves both the single read and the batch query, so each of those selections has to deliver
// every column named here. Only the exact text "S" counts as dismissed. The reference date starts
// as the exam date; the batch replaces it afterwards.
FonteS2220 fonteDe(const QSqlRecord& r)
{
    FonteS2220 f;
    f.idCliente = inteiro(r, "ID_CLIENTE");
    f.idEmpregado = inteiro(r, "ID_EMPREGADO");
    f.idFicha = inteiro(r, "ID_FICHA");
    f.tipoExame = texto(r, "TIPO_EXAME");
    f.dataExame = data(r, "DATA_EXAME");
    f.situacao = texto(r, "SITUACAO");
    f.idMedicoExaminador = inteiro(r, "ID_MEDICO_EXAMINADOR");
    f.idMedicoCoordenador = inteiro(r, "ID_MEDICO_COORDENADOR_PCMSO");
    f.nome = texto(r, "NOME");
    f.cpf = texto(r, "CPF");
    f.matricula = texto(r, "MATRICULA_NO_EMPREGADOR");
    f.categoria = texto(r, "CATEGORIA_TRABALHADOR");
    f.demitido = texto(r, "DEMITIDO") == u"S";
    f.dataDemissao = data(r, "DATA_DEMISSAO");
    f.referencia = f.dataExame;
    return f;
}

// True for exactly one character from "0" to "4"; an empty text, "5" or "10" gives false. The size
// test comes first so that the character is not read from an empty text. The batch query repeats
// the same list of types in its SQL, and the two have to agree.
bool ocupacional(const QString& tipoExame)
{
    return tipoExame.size() == 1 && tipoExame[0] >= u'0' && tipoExame[0] <= u'4';
}

// Whether the employee has an S-2240 event in a sent or accepted state. Any
// of his rows counts: the order the database returns them in decides
// nothing.
bool temS2240Enviado(zk::data::Connection& c, int idEmpregado)
{
    // The query selects the constant 1, so only the presence of a row matters, not its value. A
    // row counts through its situation or, whatever its situation, through an authorised messaging
    // status.
    return value(c,
        QStringLiteral("SELECT FIRST 1 1 FROM ES1_EVENTOS_S_2240 WHERE ID_EMPREGADO = :EMP AND "
                       "(SITUACAO IN ('EM PROCESSAMENTO', 'RETIFICAR', 'FINALIZADO', 'A ENVIAR', 'REJEITADO') "
                       "OR MENSAGERIA_STATUS_EVENTO = :AUT)"),
        { { QStringLiteral("EMP"), idEmpregado }, { QStringLiteral("AUT"), kAutorizado } })
        .isValid();
}

// What one exam type contributes to its exam rows. The defaults are what an exam gets when its
// code has no TIPO_EXAME row: it is still written, with an empty procedure and no note.
struct TipoExame {
    bool naoGera = false;
    QString procedimento;
    QString descricao;
};

// Replaces the event's exam rows as a whole: the old ones are deleted and new ones inserted under
// new ids, so a refresh leaves no exam that the record has since lost. It opens no transaction
// itself; both callers hold one, which keeps the delete and the inserts together.
void gravaExames(zk::data::Connection& c, int idEvento, const FonteS2220& f)
{
    exec(c, QStringLiteral("DELETE FROM ES1_EVENTOS_S_2220_EXAMES WHERE ID_EVENTO = :EV"),
        { { QStringLiteral("EV"), idEvento } });
    // An empty note is stored as a typed null rather than as an empty text.
    auto exame = [&](const QDate& dt, const QString& proc, const QString& obs, int ordem, int resultado) {
        insere(c, kExames,
            { { QStringLiteral("ID_CODIGO"), zk::data::Sql::nextId(c, QStringLiteral("CODIGO_ES_2220_EXA_COMP")) },
                { QStringLiteral("ID_EVENTO"), idEvento }, { QStringLiteral("EXAME_DTEXM"), dataHora(dt) },
                { QStringLiteral("EXAME_PROCREALIZADO"), proc },
                { QStringLiteral("EXAME_OBSPROC"), obs.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : obs },
                { QStringLiteral("EXAME_ORDEXAME"), ordem }, { QStringLiteral("EXAME_INDRESULT"), resultado } });
    };
    // The clinical evaluation first.
    exame(f.dataExame, QStringLiteral("0295"), QString(), 0, 1);
    // Exam types already read, by code, so a type that occurs several times in the record costs
    // one query.
    QHash<QString, TipoExame> tipos;
    for (const QSqlRecord& r : rows(c,
             QStringLiteral("SELECT ID_EXAME, DATA_MARCACAO, RESULTADO, RESULTADO_EXTERNO FROM FICHA_MEDICA_EXAMES "
                            "WHERE ID_FICHA = :F ORDER BY ID_EXAME"),
             { { QStringLiteral("F"), f.idFicha } })) {
        const QString codigo = texto(r, "ID_EXAME");
        auto it = tipos.find(codigo);
        if (it == tipos.end()) {
            TipoExame t;
            // A code may exist for several companies; the row with the lowest ID_EMPRESA decides.
            const auto rs = rows(c,
                QStringLiteral("SELECT FIRST 1 NAO_GERAR_EVENTO_ESOCIAL, CODIGO_ESOCIAL_TABELA_27, DESCRICAO "
                               "FROM TIPO_EXAME WHERE CODIGO = :C ORDER BY ID_EMPRESA"),
                { { QStringLiteral("C"), codigo } });
            if (!rs.empty()) {
                t.naoGera = inteiro(rs.front(), "NAO_GERAR_EVENTO_ESOCIAL") >= 1;
                t.procedimento = texto(rs.front(), "CODIGO_ESOCIAL_TABELA_27");
                t.descricao = texto(rs.front(), "DESCRICAO");
            }
            it = tipos.insert(codigo, t);
        }
        if (it->naoGera)
            continue;
        const QString proc = it->procedimento;
        // Only the "other procedures" codes carry the exam's description; with any other
        // procedure, or none, the note stays empty.
        const QString obs = !proc.isEmpty() && kOutrosProcedimentos.contains(proc) ? it->descricao : QString();
        // The order is nonzero only for procedure 0281: 1 when the record's type is "0", 2 for the
        // other types. For example, 0281 in a record of type "1" gives 2, and 0295 gives 0.
        const int ordem = proc == u"0281" ? (f.tipoExame == u"0" ? 1 : 2) : 0;
        const QString res = texto(r, "RESULTADO");
        // "E" defers to the external result: "E" with external "A" is written as 2, just like a
        // plain "A". Any other combination, an empty result included, is written as 1.
        const bool alterado = res == u"A" || (res == u"E" && texto(r, "RESULTADO_EXTERNO") == u"A");
        exame(data(r, "DATA_MARCACAO"), proc, obs, ordem, alterado ? 2 : 1);
    }
}

// Runs the callback only when the physician is found. Otherwise nothing is added, and the
// physician's keys are missing from the caller's map instead of being set to empty texts.
void profissional(zk::data::Connection& c, int idMedico, const std::function<void(const QSqlRecord&)>& usa)
{
    if (const auto m = profissionalESocial(c, idMedico))
        usa(*m);
}

// The event's data columns from the record, its employee, the client and
// the two physicians (the state columns as a new build leaves them).
QVariantMap valoresDoEvento(zk::data::Connection& c, const FonteS2220& f, const QSqlRecord& cli, int ambiente)
{
    const QString inscricao = Geral::NormalizaCNPJ(texto(cli, "CNPJ_CPF"));
    QVariantMap v = camposEmpregador(cli, ambiente);
    // Inserted over the employer's fields, so a key present in both takes the value given here.
    v.insert({
        { QStringLiteral("TIPO_EVENTO"), QStringLiteral("S-2220") },
        { QStringLiteral("PRAZO"), dataHora(prazo(f.dataExame)) },
        { QStringLiteral("CNPJ_CPF"), inscricao },
        { QStringLiteral("ID_CLIENTE"), f.idCliente },
        { QStringLiteral("ID_EMPREGADO"), f.idEmpregado },
        { QStringLiteral("NOME_EMPREGADO"), f.nome },
        { QStringLiteral("ID_FICHA_MEDICA"), f.idFicha },
        { QStringLiteral("IDEVINCULO_CPFTRAB"), Geral::soNumeros(f.cpf) },
        { QStringLiteral("IDEVINCULO_MATRICULA"), f.matricula },
        { QStringLiteral("IDEVINCULO_CODCATEG"), f.categoria },
        { QStringLiteral("EMAIL"), texto(cli, "E_MAIL") },
        { QStringLiteral("ASO_DTASO"), dataHora(f.dataExame) },
        { QStringLiteral("ASO_RESASO"), resultadoAso(f.situacao) },
    });
    // A type without a mapped code leaves the column out of the map altogether.
    const QString tipo = tipoExameOcupacional(f.tipoExame);
    if (!tipo.isEmpty())
        v.insert(QStringLiteral("EXMEDOCUP_TPEXAMEOCUP"), tipo);
    profissional(c, f.idMedicoExaminador, [&](const QSqlRecord& m) {
        v.insert(QStringLiteral("MEDICO_IDEOC"), texto(m, "RESPREG_IDEOC"));
        v.insert(
            QStringLiteral("MEDICO_DSCOC"), orgaoClasse(texto(m, "RESPREG_IDEOC"), texto(m, "RESPREG_DSCOC"), true));
        v.insert(QStringLiteral("MEDICO_NMMED"), texto(m, "NOME"));
        v.insert(QStringLiteral("MEDICO_NRCRM"), texto(m, "RESPREG_NROC"));
        v.insert(QStringLiteral("MEDICO_UFCRM"), texto(m, "RESPREG_UFOC"));
    });
    profissional(c, f.idMedicoCoordenador, [&](const QSqlRecord& m) {
        v.insert(QStringLiteral("RESPREG_IDEOC"), texto(m, "RESPREG_IDEOC"));
        v.insert(
            QStringLiteral("RESPREG_DSCOC"), orgaoClasse(texto(m, "RESPREG_IDEOC"), texto(m, "RESPREG_DSCOC"), true));
        v.insert(QStringLiteral("RESPMONIT_NMRESP"), texto(m, "NOME"));
        v.insert(QStringLiteral("RESPMONIT_CPFRESP"), texto(m, "RESPREG_CPFRESP"));
        v.insert(QStringLiteral("RESPMONIT_NRCRM"), texto(m, "RESPREG_NROC"));
        v.insert(QStringLiteral("RESPMONIT_UFCRM"), texto(m, "RESPREG_UFOC"));
    });
    return v;
}

// Fills a new or an existing event row. It expects an open transaction and a source that the
// caller has already judged due for an event, since it makes no such check itself.
void constroi(
    zk::data::Connection& c, const FonteS2220& f, const QSqlRecord& cli, std::optional<int> existente, int ambiente)
{
    const int idEvento
        = existente ? *existente : int(zk::data::Sql::nextId(c, QStringLiteral("CODIGO_ES1_EVENTOS_S_2220")));
    // A new row starts with its key alone, so that new and existing events go through the same
    // update below.
    if (!existente)
        insere(c, kEventos, { { QStringLiteral("ID_EVENTO"), idEvento } });
    gravaExames(c, idEvento, f);

    // The event waits as "S-2240 not generated" only when the client's NAO_ENVIAR_S2240 is 0 or
    // less and the employee has no S-2240 in one of the accepted states. A value of 1 skips the
    // lookup and gives the normal state. A refilled row has its former situation overwritten.
    QString situacao = kAValidar;
    if (inteiro(cli, "NAO_ENVIAR_S2240") <= 0 && !temS2240Enviado(c, f.idEmpregado))
        situacao = kS2240NaoGerado;
    QVariantMap v = valoresDoEvento(c, f, cli, ambiente);
    v.insert(QStringLiteral("SITUACAO"), situacao);
    atualiza(c, kEventos, { { QStringLiteral("ID_EVENTO"), idEvento } }, v);
}

} // namespace

std::optional<FonteS2220> fonteDaFicha(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha)
{
    const auto r = fichaESocial(c, idCliente, idEmpregado, idFicha);
    if (!r)
        return std::nullopt;
    return fonteDe(*r);
}

// The type is tested before the clean-up, so a record that is not occupational leaves the client's
// open events alone. The clean-up covers the whole client, not just this record, which is why the
// batch does not come through here.
bool Gera_Evento_S2220(zk::data::Connection& c, const FonteS2220& f, int ambiente)
{
    if (!ocupacional(f.tipoExame))
        return true;
    try {
        limpaEventosAbertos(c, kEventos, f.idCliente);
    } catch (const zk::Error& e) {
        throw zk::Error(kFalhaS2220, e.fullText());
    }
    return Gera_Evento_S2220SemLimpeza(c, f, ambiente);
}

// Also runs inside the batch's transaction, where its own becomes a savepoint. The type is tested
// again because the batch calls it directly.
bool Gera_Evento_S2220SemLimpeza(zk::data::Connection& c, const FonteS2220& f, int ambiente)
{
    if (!ocupacional(f.tipoExame))
        return true;
    try {
        zk::data::Transaction t(c);
        const auto cli = clienteESocial(c, f.idCliente);
        if (!cli)
            throw zk::Error(QStringLiteral("Cliente inexistente."));
        // Strictly after: with a dismissal on the 10th, a reference on the 10th still builds and
        // one on the 11th does not. When either date is missing the event is built.
        if (f.demitido && f.referencia.isValid() && f.dataDemissao.isValid() && f.referencia > f.dataDemissao) {
            t.commit();
            return true;
        }
        const auto ev = rows(c,
            QStringLiteral(
                "SELECT ID_EVENTO, MENSAGERIA_STATUS_EVENTO FROM ES1_EVENTOS_S_2220 "
                "WHERE ID_CLIENTE = :CLI AND ID_EMPREGADO = :EMP AND ID_FICHA_MEDICA = :F ORDER BY ID_EVENTO"),
            { { QStringLiteral("CLI"), f.idCliente }, { QStringLiteral("EMP"), f.idEmpregado },
                { QStringLiteral("F"), f.idFicha } });
        std::optional<int> existente;
        // Rows come by ascending ID_EVENTO, so if the record has several events the lowest id
        // decides and is the one refilled. An authorised one ends the call before anything is
        // written.
        if (!ev.empty()) {
            if (texto(ev.front(), "MENSAGERIA_STATUS_EVENTO") == kAutorizado) {
                t.commit();
                return true;
            }
            existente = inteiro(ev.front(), "ID_EVENTO");
        }
        constroi(c, f, *cli, existente, ambiente);
        t.commit();
        return true;
    } catch (const zk::AbortoSilencioso&) {
        // Passed on unchanged; this handler has to stay ahead of the broader ones, which would
        // turn the silent abort into a reported build failure.
        throw;
    } catch (const zk::Error& e) {
        throw zk::Error(kFalhaS2220, e.fullText());
    } catch (const std::exception& e) {
        throw zk::Error(kFalhaS2220, QString::fromLocal8Bit(e.what()));
    }
}

bool Gera_Evento_S2220(zk::data::Connection& c, int idCliente, int idEmpregado, int idFicha, int ambiente)
{
    std::optional<FonteS2220> f;
    try {
        f = fonteDaFicha(c, idCliente, idEmpregado, idFicha);
    } catch (const zk::Error& e) {
        // Wrapped so that a failed read reaches the caller with the same short text as a failed
        // build, its cause in the detail.
        throw zk::Error(kFalhaS2220, e.fullText());
    }
    if (!f)
        throw zk::Error(kFalhaS2220,
            QStringLiteral("Ficha %1 inexistente para o empregado %2 do cliente %3.")
                .arg(idFicha)
                .arg(idEmpregado)
                .arg(idCliente));
    return Gera_Evento_S2220(c, *f, ambiente);
}

void atualizaDadosS2220(zk::data::Connection& c, int idCliente, int idEvento)
{
    zk::data::Transaction t(c);
    const auto ev = rows(c,
        QStringLiteral("SELECT ID_EMPREGADO, ID_FICHA_MEDICA FROM ES1_EVENTOS_S_2220 WHERE ID_CLIENTE = :CLI AND "
                       "ID_EVENTO = :EV"),
        { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("EV"), idEvento } });
    if (ev.empty())
        throw zk::Error(QStringLiteral("O evento S-2220 %1 não existe mais.").arg(idEvento));
    // The employee and record come from the event row itself, so the refresh follows what the
    // event was built from.
    const auto f
        = fonteDaFicha(c, idCliente, inteiro(ev.front(), "ID_EMPREGADO"), inteiro(ev.front(), "ID_FICHA_MEDICA"));
    const auto cli = clienteESocial(c, idCliente);
    if (!f || !cli)
        throw zk::Error(QStringLiteral("A ficha médica do evento S-2220 %1 não existe mais.").arg(idEvento));
    gravaExames(c, idEvento, *f);
    // The environment is the original's: a rectification goes where the
    // event it corrects went.
    QVariantMap v = valoresDoEvento(c, *f, *cli, 2);
    // Has to run before the update: the map also holds state columns as a new build leaves them,
    // and they would overwrite those of the accepted event.
    semColunasDeEstado(v);
    atualiza(c, kEventos, { { QStringLiteral("ID_EVENTO"), idEvento } }, v);
    t.commit();
}

QString ResultadoS2220::mensagem() const
{
    // A single failed record is enough for the failure text, even when the other events were
    // built.
    return ok() ? QStringLiteral("Evento S-2220 gerado com sucesso.") : kFalhaS2220;
}

ResultadoS2220 LancaEventosS2220(
    zk::data::Connection& c, int idCliente, const QDate& inicio, int ambiente, const zk::Progresso& progresso)
{
    progresso.mostra(QStringLiteral("Gerando eventos S-2220..."));
    ResultadoS2220 r;
    try {
        std::vector<FonteS2220> fontes;
        for (const QSqlRecord& x : rows(c,
                 selecaoFichaESocial()
                     + QStringLiteral("WHERE F.ID_CLIENTE = :CLI AND F.TIPO_EXAME IN ('0', '1', '2', '3', '4') "
                                      "AND F.DATA_EXAME >= :INI ORDER BY F.DATA_EXAME, F.ID_FICHA"),
                 { { QStringLiteral("CLI"), idCliente }, { QStringLiteral("INI"), dataHora(inicio) } })) {
            FonteS2220 f = fonteDe(x);
            // With the start date as reference, employees dismissed before it are skipped,
            // whatever the exam's date. A dismissal on or after the start date does not stop the
            // build.
            f.referencia = inicio;
            fontes.push_back(std::move(f));
        }
        // Once for the whole batch and before the first build: repeated between builds, it would
        // go over the open events that the batch itself had just created.
        limpaEventosAbertos(c, kEventos, idCliente);
        // One unit of work for the batch: each build is a savepoint of it, so
        // a failed build still loses only its own rows, and the batch pays
        // one commit instead of one per record.
        zk::data::Transaction lote(c);
        const int total = int(fontes.size());
        for (int i = 0; i < total; ++i) {
            const FonteS2220& f = fontes[size_t(i)];
            try {
                Gera_Evento_S2220SemLimpeza(c, f, ambiente);
            } catch (const zk::Error& e) {
                // The build has put its short text in front, so the detail is what tells one
                // failure from another. The loop then goes on to the next record.
                r.falhas.push_back(
                    { f.idFicha, QStringLiteral("Ficha %1 - %2: %3").arg(f.idFicha).arg(f.nome, e.detail()) });
            }
            // Whole percentages, rounded down: three records give 33, 66 and 100. With no records
            // the loop body does not run, so total is never zero here.
            progresso.avanca((i + 1) * 100 / total);
        }
        lote.commit();
    } catch (const zk::Error& e) {
        // Id 0 marks a failure of the batch itself, such as in the query, the clean-up or the
        // commit. Record failures collected before it stay in the list.
        r.falhas.push_back({ 0, e.fullText() });
    }
    // Placed after the handler so that the progress is also closed when the batch has failed with
    // a zk::Error.
    progresso.termina();
    return r;
}

} // namespace eSocial
