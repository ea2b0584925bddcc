/*
 * Decides whether an open record may be saved, by walking a table of checks in a fixed order.
 * verifica packs its arguments into a Contexto that the checks share, and skips entries whose
 * stage is not open for the exam type. A warning is collected and the walk goes on; the first
 * refusal ends it. The checks mostly read, but one clears the conclusion date in the open record,
 * so verifica can change the record even when it refuses. A walk without refusal also settles
 * whether the S-2220 flag is set.
 */
#include "medical_record/ChecagensGravacao.h"

#include "core/Rights.h"
#include "core/Sessao.h"
#include "core/TabelaParametros.h"
#include "core/Variantes.h"
#include "medical_record/EditorFicha.h"
#include "medical_record/InstalacaoFicha.h"
#include "medical_record/TiposFicha.h"
#include "platform/data/Sql.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;

namespace GravacaoFicha {

namespace {

const QString kTituloFicha = QStringLiteral("Ficha Médica");

QString txt(const QVariant& v)
{
    // Null and blank text both come out empty, which is how the checks below recognise a missing
    // value.
    return v.isNull() ? QString() : v.toString().trimmed();
}

QDate dataDe(const QVariant& v)
{
    // A missing date becomes an invalid QDate, so isValid() tells whether the field is filled in.
    return v.isNull() || !v.isValid() ? QDate() : v.toDate();
}

// What a check sees: the record, the editor's choices and the examiner the
// save will store.
struct Contexto {
    // The references point at verifica's arguments, so a Contexto must not outlive that call. f is
    // not const because a check may change the record.
    const Sessao& s;
    const ParametrosAtuais& par;
    const ClienteSelecionado::Contexto& sel;
    zk::data::Connection& c;
    OpenRecord& f;
    const Tela& tela;
    // Type and occupational flag are taken once at the start; a check that changed the record's
    // type would not alter them for the checks after it.
    QString tipo;
    bool ocupacional;
    int idExaminador;
};

// A check's answer: nothing, a refusal or a warning (shown, the save goes on).
struct Resposta {
    // A warning uses the same Recusa structure, but verifica takes only its message.
    enum class Tipo { Passa, Recusa, Aviso } tipo = Tipo::Passa;
    Recusa recusa;
};

Resposta passa()
{
    return {};
}

Resposta recusa(const QString& texto, CampoRecusa campo = CampoRecusa::Nenhum)
{
    // The basis of the other two builders: no title, and the optional field the message refers to.
    Resposta r;
    r.tipo = Resposta::Tipo::Recusa;
    r.recusa.mensagem = { QString(), texto, true };
    r.recusa.campo = campo;
    return r;
}

// Still a refusal that stops the save, despite its name. Only the message differs from recusa: it
// has a title and the last flag is false.
Resposta alerta(const QString& texto, CampoRecusa campo = CampoRecusa::Nenhum, const QString& titulo = kTituloFicha)
{
    Resposta r = recusa(texto, campo);
    r.recusa.mensagem = { titulo, texto, false };
    return r;
}

// Built as a refusal and then changed in type, which is what lets the walk continue.
Resposta aviso(const QString& texto)
{
    Resposta r = recusa(texto);
    r.tipo = Resposta::Tipo::Aviso;
    return r;
}

// Ends in a blank line because the list of codes is appended straight after it.
const QString kTabela27 = QStringLiteral(
    "Existem exames complementares lançados no presente\nAso, cujos códigos de procedimentos não estão "
    "associados\na tabela 27 do eSocial.\nFavor acessar o Cadastro de Exames através do botão \n\"Cadastro de "
    "Exames\", e faça a devida associação dos\ncódigos abaixo:\n\n");

// Shared by two entries of the table, one tied to a variant and one to the eSocial events. Two
// missing codes are shown under the text on a line each; an empty list passes.
Resposta tabela27(const Contexto& k)
{
    const QStringList faltam = ExistemNaoAssociadostab27(k.s, k.sel.id, k.f);
    return faltam.isEmpty() ? passa() : recusa(kTabela27 + faltam.join(QLatin1Char('\n')));
}

// The coordinating physician of the record for the eSocial events.
int coordenadorDoEvento(const Contexto& k)
{
    // Coordination type 1 takes the operator's parameter when the client's physician type is "P",
    // otherwise the physician stored with the client. Type 2 goes through the partner client of
    // the record. Other types, or no client row, leave 0.
    const auto cli = Sql::rows(k.c,
        QStringLiteral("SELECT COORDENACAO_TIPO, TIPO_MEDICO_COORDENADOR, ID_MEDICO_COORDENADOR FROM CLIENTE "
                       "WHERE ID_CLIENTE = :C"),
        { { QStringLiteral("C"), k.f.valor(QStringLiteral("ID_CLIENTE")) } });
    int id = 0;
    if (!cli.empty()) {
        const int tipo = cli.front().value(0).toInt();
        if (tipo == 1)
            id = txt(cli.front().value(1)) == QLatin1String("P") ? k.par.usuario.MEDICO_COORDENADOR()
                                                                 : cli.front().value(2).toInt();
        else if (tipo == 2)
            id = Sql::value(k.c,
                QStringLiteral("SELECT FIRST 1 MEDICO_COORDENADOR FROM CLIENTE_PARCEIRA WHERE ID_CLIENTE = :P"),
                { { QStringLiteral("P"), k.f.valor(QStringLiteral("ID_CLIENTE_PARCERIA")).toInt() } })
                     .toInt();
    }
    // Comes last on purpose: for a walk-in client the physician of the one-off client replaces
    // whatever was found above, even if that result is 0.
    if (k.f.clienteSemContrato)
        id = Sql::value(k.c,
            QStringLiteral("SELECT FIRST 1 MEDICO_COORDENADOR FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :A"),
            { { QStringLiteral("A"), k.f.valor(QStringLiteral("ID_CLIENTE_AVULSO")).toInt() } })
                 .toInt();
    return id;
}

// The council identification of a physician: no row, incomplete or complete.
enum class Registro { Ausente, Incompleto, Completo };
// Expects the id as found by the caller, including 0 for none, and leaves it to the query to
// report that there is no such physician.
Registro registroMedico(zk::data::Connection& c, int id)
{
    const auto m = Sql::rows(c,
        QStringLiteral("SELECT RESPREG_IDEOC, RESPREG_NROC, RESPREG_UFOC FROM MEDICO WHERE ID_MEDICO = :M"),
        { { QStringLiteral("M"), id } });
    if (m.empty())
        return Registro::Ausente;
    // One blank column is enough. With the council and number filled in but no state, the result
    // is Incompleto.
    for (int i = 0; i < 3; ++i)
        if (txt(m.front().value(i)).isEmpty())
            return Registro::Incompleto;
    return Registro::Completo;
}

// Where a check runs: always, in the consistency stage of the types that
// have it, or in the writing stage of the occupational types.
enum class Etapa { Sempre, Consistencia, Gravacao };

// checa is a plain function pointer, so the lambdas in the table cannot capture; whatever a check
// needs has to come through Contexto.
struct Checagem {
    const char* nome;
    Etapa etapa;
    Resposta (*checa)(Contexto&);
};

// In the order the save runs them; the texts are the system's own.
const Checagem kChecagens[] = {
    { "tabela 27", Etapa::Sempre,
        [](Contexto& k) {
            // Depends on the variant and the client's ASO model, not on the exam type. The later
            // eSocial entry makes the same test under its own condition.
            if (!k.s.variantes().ativa(V::B) || !k.tela.asoModeloCliente)
                return passa();
            return tabela27(k);
        } },
    { "médico examinador", Etapa::Sempre,
        [](Contexto& k) {
            // With the parameter at 0 or below, the examiner is not checked here.
            if (k.f.gerais.MEDICO_CONSULTORIO_VELMORA() <= 0)
                return passa();
            // by the logged operator's id
            const bool supervisor = Geral::UsuarioSupervisor(k.s);
            // Supervisors and physicians may change the examiner. A physician who is not a
            // supervisor must still replace the "not attended" entry with a real name.
            if (supervisor || IsMedico(k.c, k.s.IdUsuarioNome)) {
                if (!supervisor && k.tela.medicoAtual == QLatin1String(".NÃO ATENDIDO."))
                    return recusa(QStringLiteral("Você deve selecionar o nome do MÉDICO EXAMINADOR."));
                return passa();
            }
            // Other operators can save as long as the name is the one the record had before.
            if (k.tela.medicoAtual == k.f.MedicoExaminadorAnterior)
                return passa();
            Resposta r = recusa(QStringLiteral(
                "Somente o SUPERVISOR ou o profissional médico pode\nalterar o nome do MÉDICO EXAMINADOR"));
            r.recusa.restauraExaminador = true;
            return r;
        } },
    { "demissional aguardando resultado", Etapa::Consistencia,
        [](Contexto& k) {
            // Index 2 is "awaiting result", which cannot go with a conclusion date on a dismissal.
            if (k.tipo != TiposFicha::kDemissional || k.tela.indiceApto != 2
                || !dataDe(k.f.valor(QStringLiteral("DATA_CONCLUSAO"))).isValid())
                return passa();
            // The date is removed from the open record before the refusal is returned, so the next
            // attempt finds it empty and passes this check.
            k.f.define(QStringLiteral("DATA_CONCLUSAO"), QVariant());
            Resposta r = alerta(
                QStringLiteral("A data da conclusão não deve ser preenchida pois a situação é Aguardando Resultado"),
                CampoRecusa::DataConclusao);
            r.recusa.limpaConclusao = true;
            return r;
        } },
    { "datas", Etapa::Consistencia,
        [](Contexto& k) {
            // Dismissals, records in situation "X" and types that are not occupational skip the
            // date comparison.
            if (k.tipo == TiposFicha::kDemissional || txt(k.f.valor(QStringLiteral("SITUACAO"))) == QLatin1String("X")
                || !k.ocupacional)
                return passa();
            // Indexed by the result of testeDatas, where 0 means the dates are fine. The order
            // must follow its codes, and a new code would need a text here.
            static const QString textos[]
                = { QString(), QStringLiteral("A data do retorno deve ser maior que a data da conclusão."),
                      QStringLiteral("A data da conclusão deve ser maior ou igual a data do exame."),
                      QStringLiteral("A data do retorno deve ser maior que a data do exame.") };
            const int t = testeDatas(k.f.dataExame(), dataDe(k.f.valor(QStringLiteral("DATA_CONCLUSAO"))),
                dataDe(k.f.valor(QStringLiteral("DATA_RETORNO"))), k.tela.indiceApto);
            if (t == 0)
                return passa();
            // Code 3 points to the return date; codes 1 and 2 point to the conclusion date.
            return alerta(textos[t], t == 3 ? CampoRecusa::DataRetorno : CampoRecusa::DataConclusao);
        } },
    { "cliente parceira", Etapa::Consistencia,
        [](Contexto& k) {
            if (k.f.coordenacaoTipo != 2 || !k.ocupacional)
                return passa();
            const int parceira = k.f.valor(QStringLiteral("ID_CLIENTE_PARCERIA")).toInt();
            // An empty field and an id without a row are refused separately. Only the first names
            // a field, and it spares the query below.
            if (parceira <= 0)
                return alerta(QStringLiteral("Favor preencher o campo \"Cliente da Empresa Parceira\""),
                    CampoRecusa::ClienteParceira);
            if (Sql::value(k.c, QStringLiteral("SELECT COUNT(*) FROM CLIENTE_PARCEIRA WHERE ID_CLIENTE = :P"),
                    { { QStringLiteral("P"), parceira } })
                    .toInt()
                == 0)
                return alerta(QStringLiteral("Cliente da empresa parceira não cadastrado"));
            return passa();
        } },
    { "financeiro", Etapa::Consistencia,
        [](Contexto& k) {
            // Index 0 or higher means a choice was made. A negative index is refused only for
            // occupational types when billing by agreement is on.
            if (!k.ocupacional || k.f.gerais.FATURAMENTO_POR_CONVENIOS() <= 0 || k.tela.indiceFaturar >= 0)
                return passa();
            return alerta(
                QStringLiteral("Favor informar o financeiro se é paraFATURAR ou NÃO FATURAR o exame clínico atual"),
                CampoRecusa::Nenhum, QStringLiteral("Faturamento por Convênio"));
        } },
    // an Apto or Inapto record has every exam's result
    { "exames pendentes", Etapa::Gravacao,
        [](Contexto& k) {
            if (k.tela.indiceApto >= 2)
                return passa();
            // A result made of blanks counts as missing. With three exams and one without a result
            // the save is refused; a record without exams passes.
            for (const OpenRecord::Exame& e : k.f.exames)
                if (e.resultado.trimmed().isEmpty())
                    return recusa(QStringLiteral(
                        "Exames Complementares pendentes.\nO campo SITUAÇÃO deve ser \"aguardando resultado\""));
            return passa();
        } },
    // ready for the eSocial events (only for a client that generates them)
    { "eSocial: coordenador", Etapa::Gravacao,
        [](Contexto& k) {
            if (!k.sel.gerarEventos)
                return passa();
            // When no coordinator applies, the id looked up is 0. Unlike a missing examiner, a
            // missing coordinator refuses the save.
            switch (registroMedico(k.c, coordenadorDoEvento(k))) {
            case Registro::Ausente:
                return recusa(QStringLiteral("Verifique se o cliente é coordenado e se existe um médico responsável "
                                             "pelo PCMSO que será responsavel pelos eventos gerados para o eSocial"));
            case Registro::Incompleto:
                return recusa(QStringLiteral(
                    "O cadastro do médico selecionado, responsável pelo PCMSO está incompleto.\nVerifique a "
                    "identificação do Órgão de Classe, CRM e UF-CRM.\nUtilize o botão \"Profissionais\" no rodapé "
                    "desta página para isso."));
            case Registro::Completo:
                break;
            }
            return passa();
        } },
    { "eSocial: examinador", Etapa::Gravacao,
        [](Contexto& k) {
            if (!k.sel.gerarEventos)
                return passa();
            switch (registroMedico(k.c, k.idExaminador)) {
            case Registro::Ausente:
                // Only a warning, so the remaining checks still run and the save can go on without
                // an examiner on file. An incomplete registration, by contrast, refuses.
                return aviso(QStringLiteral("Favor selecionar o médico examinador."));
            case Registro::Incompleto:
                return recusa(QStringLiteral(
                    "O cadastro do médico examinador selecionado está\nincompleto. Verifique a identificação do "
                    "Órgão de Classe, \nCRM e UF-CRM. Utilize o botão \"Profissionais\" no rodapé\ndesta página "
                    "para isso."));
            case Registro::Completo:
                break;
            }
            return passa();
        } },
    { "eSocial: tabela 27", Etapa::Gravacao, [](Contexto& k) { return k.sel.gerarEventos ? tabela27(k) : passa(); } },
    { "eSocial: matrícula", Etapa::Gravacao,
        [](Contexto& k) {
            // The employer's registration number is required only under this variant, for clients
            // that generate events, and not on an admission.
            if (!k.sel.gerarEventos || !k.s.variantes().ativa(V::D) || k.tipo == TiposFicha::kAdmissional)
                return passa();
            const QVariant m
                = Sql::value(k.c, QStringLiteral("SELECT MATRICULA_NO_EMPREGADOR FROM EMPREGADO WHERE CODIGO = :E"),
                    { { QStringLiteral("E"), k.f.empregado.codigo } });
            // A null column arrives here as an empty string; matriculaAusente decides what counts
            // as missing.
            if (!matriculaAusente(txt(m)))
                return passa();
            return recusa(QStringLiteral(
                "Este cliente gera eventos para o eSocial.\nMatricula do Empregado Obrigatoria não informada."));
        } },
};

} // namespace

// Returns at most one refusal, with the warnings gathered up to that point. The caller has to look
// at both, since a warning may precede the refusal.
Verificacao verifica(const Sessao& s, const ParametrosAtuais& par, const ClienteSelecionado::Contexto& sel,
    OpenRecord& f, const Tela& tela, int idExaminador)
{
    const QString tipo = f.tipo();
    Contexto k { s, par, sel, s.conexao(), f, tela, tipo, TiposFicha::ocupacional(tipo), idExaminador };
    // the stages' gates, asked once each when first needed
    std::optional<bool> consistencia, gravacao;
    // Each gate keeps its answer in an optional, so ProcessaTipoExame is asked at most once per
    // stage however many entries share it.
    auto aberta = [&](Etapa e) {
        switch (e) {
        case Etapa::Sempre:
            return true;
        case Etapa::Consistencia:
            if (!consistencia)
                consistencia = EditorFicha::ProcessaTipoExame(tipo, QStringLiteral("Consistencia Ficha Medica"));
            return *consistencia;
        case Etapa::Gravacao:
            // The occupational test comes first, so for other types the exam table is not asked
            // about this stage at all.
            if (!gravacao)
                gravacao = k.ocupacional && EditorFicha::ProcessaTipoExame(tipo, QStringLiteral("Gravação"));
            return *gravacao;
        }
        return false;
    };
    Verificacao v;
    // The order of the table decides which message the operator sees when several checks would
    // refuse.
    for (const Checagem& ch : kChecagens) {
        if (!aberta(ch.etapa))
            continue;
        Resposta r = ch.checa(k);
        if (r.tipo == Resposta::Tipo::Aviso)
            v.avisos.push_back(r.recusa.mensagem);
        else if (r.tipo == Resposta::Tipo::Recusa) {
            // Tells the caller whether the refusal came from the writing stage or from an earlier
            // one.
            r.recusa.naGravacao = ch.etapa == Etapa::Gravacao;
            v.recusa = r.recusa;
            return v;
        }
    }
    // Set only when no check refused. A warning does not prevent it: a missing examiner still
    // leaves it true for an occupational record of a client that generates events, if the writing
    // stage is open.
    v.s2220 = aberta(Etapa::Gravacao) && sel.gerarEventos;
    return v;
}

} // namespace GravacaoFicha
