/*
 * Reads the header of a stored record, checks a requested change to it and writes the change back.
 * carrega takes the fields together with a snapshot of the columns to be written, and the
 * resulting Carga is the base for both later steps. verificaOk compares the Pedido with it and
 * stops at the first refusal or unanswered question, so it has to be called again with the answer
 * in respostas. Once it passes, the mudanca it returns goes to grava. grava does not repeat those
 * checks: it compares the row with the snapshot, then updates it in a transaction.
 */
#include "medical_record/CabecalhoFicha.h"

#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralPrecos.h"
#include "core/MarcaDemissao.h"
#include "core/Sessao.h"
#include "core/TabelaParametros.h"
#include "medical_record/MedicoCoordenador.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/RowCheck.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QSqlRecord>

namespace Sql = zk::data::Sql;
using NovaFicha::CampoRecusa;
using NovaFicha::Pergunta;
using NovaFicha::Questao;

namespace CabecalhoFicha {

namespace {

const QString kTabela = QStringLiteral("FICHA_MEDICA");

// The columns the header writes (compared against another desk's change).
const QStringList& colunasGravadas()
{
    // Must match the columns set by the UPDATE in grava, including the two agreement columns that
    // are written conditionally. A column missing here would be overwritten without being compared
    // with what carrega read.
    static const QStringList c = { QStringLiteral("PERIODICIDADE_IGNORAR"), QStringLiteral("DATA_EXAME"),
        QStringLiteral("TIPO_EXAME"), QStringLiteral("ID_FUNCAO"), QStringLiteral("ID_SETOR"),
        QStringLiteral("ID_CONVENIO"), QStringLiteral("NUMERO_GUIA"), QStringLiteral("CATEGORIA_EXPORADICO"),
        QStringLiteral("ID_MEDICO_COORDENADOR_PCMSO"), QStringLiteral("CORTESIA") };
    return c;
}

QString txt(const QVariant& v)
{
    // Null becomes an empty string and blanks are trimmed, so callers can compare codes and test
    // isEmpty() without handling null separately.
    return v.isNull() ? QString() : v.toString().trimmed();
}

int num(const QVariant& v)
{
    // Null and stored 0 both come out as 0, and so does text that is not a number. The checks
    // therefore treat 0 as "no id".
    return v.isNull() ? 0 : v.toInt();
}

Resultado recusa(const QString& texto, CampoRecusa campo = CampoRecusa::Nenhum)
{
    // verificaOk passes an empty texto when the operator answered no to a question: the change
    // stops, but there is nothing more to tell him.
    return { NovaFicha::Resultado::recusa(texto, campo), std::nullopt };
}

// Every question of the header change has the question icon.
Resultado pergunta(Questao q, const QString& titulo, const QString& texto, bool simPadrao)
{
    return { NovaFicha::Resultado::pede({ q, titulo, texto, Pergunta::Icone::Pergunta, simPadrao }), std::nullopt };
}

bool ocupacional(const QString& t)
{
    return TiposFicha::ocupacional(t);
}

zk::data::Params chaves(int idCliente, int idEmpregado)
{
    // The keys have to match the :C and :E placeholders of the query in ultimaFicha.
    return { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } };
}

// The employee's latest record (DATA_EXAME, then ID_FICHA); 0 with none.
int ultimaFicha(zk::data::Connection& c, int idCliente, int idEmpregado, QString* tipo = nullptr)
{
    // With two records on the same DATA_EXAME, ids 10 and 12, this returns 12. There is no filter
    // on the type, so a later record of another type also counts as the latest.
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT FIRST 1 ID_FICHA, TIPO_EXAME FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND "
                       "ID_EMPREGADO = :E ORDER BY DATA_EXAME DESC, ID_FICHA DESC"),
        chaves(idCliente, idEmpregado));
    // tipo is left untouched when there is no record, so the caller should pass in an empty
    // string.
    if (r.empty())
        return 0;
    if (tipo)
        *tipo = txt(r.front().value(1));
    return num(r.front().value(0));
}

// Used whole as a refusal, or with a closing question added when the parameters let the operator
// go on without the scope.
const QString kPcmso = QStringLiteral(
    "Não foi realizada a FORMATAÇÃO DO PCMSO para este \nSETOR/FUNÇÃO ou não existe nenhum empregado cadastrado "
    "neste SETOR/FUNÇÃO.\nFavor configurar a formatação ou cadastrar um empregado neste SETOR/FUNÇÃO.");

} // namespace

// Throws when the record does not exist, so a returned Carga stands for a row that was found. The
// values are read by position: a column inserted in the middle of the SELECT shifts the index of
// those after it.
Carga carrega(zk::data::Connection& c, int idFicha)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ID_CLIENTE, ID_EMPREGADO, DATA_EXAME, TIPO_EXAME, ID_SETOR, ID_FUNCAO, "
                       "ID_MEDICO_COORDENADOR_PCMSO, ID_CONVENIO, NUMERO_GUIA, CORTESIA, PERIODICIDADE_IGNORAR, "
                       "CATEGORIA_EXPORADICO, ID_RESPONSAVEL, ID_CLIENTE_AVULSO, VALOR_EXAME_CLINICO "
                       "FROM FICHA_MEDICA WHERE ID_FICHA = :F"),
        { { QStringLiteral("F"), idFicha } });
    if (r.empty())
        throw zk::Error(QStringLiteral("Ficha médica não encontrada."), QString::number(idFicha));
    const QSqlRecord& l = r.front();
    Carga k;
    k.idFicha = idFicha;
    k.idCliente = num(l.value(0));
    k.idEmpregado = num(l.value(1));
    k.dataExame = l.value(2).isNull() ? QDate() : l.value(2).toDate();
    k.tipo = txt(l.value(3));
    k.setor = num(l.value(4));
    k.funcao = num(l.value(5));
    k.idMedicoCoordenador = num(l.value(6));
    k.idConvenio = num(l.value(7));
    k.numeroGuia = num(l.value(8));
    k.cortesia = num(l.value(9)) == 1;
    k.ignorarPeriodicidade = num(l.value(10)) == 1;
    const QString cat = txt(l.value(11));
    // The column holds one digit from 0 to 4 and the list position is one higher, leaving 0 for
    // "not informed". A stored "3" gives position 4, and grava turns 4 back into "3". Null, longer
    // text or another character gives 0, which grava stores as null.
    k.categoria
        = cat.size() == 1 && cat[0] >= QLatin1Char('0') && cat[0] <= QLatin1Char('4') ? cat[0].unicode() - '0' + 1 : 0;
    k.idResponsavel = num(l.value(12));
    k.idClienteAvulso = num(l.value(13));
    k.valorExameClinico = l.value(14).isNull() ? 0 : l.value(14).toDouble();
    // Kept apart from the converted fields above because grava compares the stored values, and the
    // conversions lose differences such as null against 0.
    k.carregados = zk::data::loadRow(c, kTabela, { { QStringLiteral("ID_FICHA"), idFicha } }, colunasGravadas());
    return k;
}

// Stores nothing itself. Each call starts again from the first check, so the queries are repeated
// after an answered question and a check that passed before may now refuse. The record's own
// client and employee come from k, the wanted values from p.
Resultado verificaOk(const Sessao& s, const ParametrosAtuais& par, const NovaFicha::Contexto& ctx, const Carga& k,
    const Pedido& p, const PedeMudanca& pedeMudanca, const NovaFicha::Respostas& respostas)
{
    zk::data::Connection& c = s.conexao();
    const QString avulso = ctx.nomeClienteAvulsoParticular.trimmed();
    // 1. The one-off client of the walk-in client.
    if (ctx.clienteSemContrato && ctx.avulsoCadastrado) {
        // The id must be filled in and must also exist in CLIENTE_AVULSO. The two cases have
        // separate messages but point to the same field.
        if (p.idClienteAvulso <= 0)
            return recusa(QStringLiteral("Cliente tipo '%1'não informado !!!").arg(avulso), CampoRecusa::Cliente);
        const auto a = Sql::rows(c, QStringLiteral("SELECT CNPJ_CPF FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :A"),
            { { QStringLiteral("A"), p.idClienteAvulso } });
        if (a.empty())
            return recusa(
                QStringLiteral("Cliente informado no campo '%1'não cadastrado !!!").arg(avulso), CampoRecusa::Cliente);
        const QString cnpj = txt(a.front().value(0));
        // Without a document number there is nothing to match against the active clients, so the
        // question is skipped.
        if (!cnpj.isEmpty()) {
            const auto cli = Sql::rows(c,
                QStringLiteral(
                    "SELECT FIRST 1 ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE CNPJ_CPF = :N AND ATIVO = 'S'"),
                { { QStringLiteral("N"), cnpj } });
            if (!cli.empty()) {
                // An answer has three states: missing returns the question, no ends in a refusal
                // without text, yes goes on to the next check. The other questions below follow
                // the same pattern.
                const auto sim = respostas.resposta(Questao::CnpjDeCliente);
                if (!sim)
                    return pergunta(Questao::CnpjDeCliente, QStringLiteral("Cuidado"),
                        NovaFicha::textoCnpjDeCliente(num(cli.front().value(0)), txt(cli.front().value(1))), false);
                if (!*sim)
                    return recusa(QString());
            }
        }
    }
    // 2. VARIANTE_J: no date before the current one.
    if (ctx.varianteJ && !ctx.supervisor && p.dataExame.isValid() && p.dataExame < ctx.dataAtual)
        return recusa(QStringLiteral("Data do Exame menor que a Data Atual"), CampoRecusa::DataExame);
    // 3. Changing the type to or from an occupational one needs the latest record.
    // (An admission is not counted among them: it may become an assessment
    // wherever it stands.)
    const auto seguimento = [](const QString& t) {
        // These four codes are the group whose change depends on the position of the record.
        return t == QLatin1String("1") || t == QLatin1String("2") || t == QLatin1String("3") || t == QLatin1String("4");
    };
    // Leaving the group or moving inside it counts, and so does entering it. "2" to "3" is true,
    // "2" to a type outside is true, outside to "4" is true; "2" to "2" and outside to outside are
    // false.
    const bool mudaTipo = seguimento(k.tipo) ? p.tipo != k.tipo : seguimento(p.tipo);
    // The query for the latest record runs only when the type really changes in this sense.
    if (mudaTipo && ultimaFicha(c, k.idCliente, k.idEmpregado) != k.idFicha)
        return recusa(QStringLiteral("Este tipo de exame não pode ser alterado\npois existem exame(s) "
                                     "ocupacional(is) lançado após esta data.\nExclua o(s) exame(s) subsequentes a "
                                     "este para então alterá-lo."));
    // 4. The same exam on the same day, for every type.
    if (p.dataExame.isValid()) {
        // The cast drops the time of day, so two records on one date match whatever their hours.
        // Leaving out :F keeps the record from matching itself when date and type stay as they
        // are.
        const int mesmo = Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                           "AND TIPO_EXAME = :T AND CAST(DATA_EXAME AS DATE) = :D AND ID_FICHA <> :F"),
            { { QStringLiteral("C"), k.idCliente }, { QStringLiteral("E"), k.idEmpregado },
                { QStringLiteral("T"), p.tipo }, { QStringLiteral("D"), p.dataExame },
                { QStringLiteral("F"), k.idFicha } })
                              .toInt();
        // A code that is not in the type list is shown as the bare code in the question.
        const auto t = TiposFicha::tipoExame(p.tipo);
        if (mesmo > 0) {
            const auto sim = respostas.resposta(Questao::MesmoExameNoDia);
            if (!sim)
                return pergunta(Questao::MesmoExameNoDia, QStringLiteral("Deseja prosseguir ?"),
                    NovaFicha::textoMesmoExameNoDia(t ? t->itemLista : p.tipo), true);
            if (!*sim)
                return recusa(QString());
        }
    }
    // 5. The date.
    if (!p.dataExame.isValid())
        return recusa(QStringLiteral("Data do Exame inválida"), CampoRecusa::DataExame);
    // Courtesy needs its right whatever the type.
    if (p.cortesia && !ctx.direitoCortesia)
        return recusa(QStringLiteral("O usuário logado não possui autorização para fazer cortesia."));
    // 7. The occupational types.
    if (ocupacional(p.tipo)) {
        // The name may stay empty for a walk-in client and for coordination type 2. Step 10 later
        // compares the name itself, for coordination type 1.
        if (!ctx.clienteSemContrato && ctx.coordenacaoTipo != 2 && p.medicoCoordenador.trimmed().isEmpty())
            return recusa(QStringLiteral("Médico coordenador do PCMSO não informado"), CampoRecusa::Medico);
        // Billing by agreement needs both the name and a guide number other than 0. The name is
        // only tested for blanks here; grava looks up its id.
        if (ctx.faturamentoPorConvenio) {
            if (p.convenio.trimmed().isEmpty())
                return recusa(QStringLiteral("Nome do Convênio inexistente"), CampoRecusa::Convenio);
            if (p.numeroGuia == 0)
                return recusa(
                    QStringLiteral("Faturamento por Convênio.\n\nNúmero da guia inexistente."), CampoRecusa::Guia);
        }
        // A returned message is the refusal itself; an empty optional means the value is accepted.
        if (const auto valor = Geral::MensagemValorExame(c, s.IdEmpresaSel, k.idCliente,
                Moeda::fromDouble(p.valorExameClinico), Geral::ProcessaQtdVidas(c, k.idCliente)))
            return recusa(*valor, CampoRecusa::Valor);
        // Outside a change of risks, sector and function may be altered on the latest record, or
        // when the latest record is a dismissal. If this is record 10 and the latest is 12, the
        // change is refused unless 12 is a dismissal.
        if (p.tipo != TiposFicha::kMudancaRiscos && (p.setor != k.setor || p.funcao != k.funcao)) {
            QString tipoUltima;
            const int ultima = ultimaFicha(c, k.idCliente, k.idEmpregado, &tipoUltima);
            if (tipoUltima != TiposFicha::kDemissional && ultima != k.idFicha)
                return recusa(QStringLiteral(
                    "Você está para alterar a função e/ou o setor deste \nempregado. Esta operação não pode ser "
                    "efetuada pois \njá existe uma ficha médica deste empregado cadastrada.\nDessa forma, qualquer "
                    "tipo de alteração do setor ou da \nfunção deste empregado deve ser feito através do exame "
                    "\nclínico: MUDANÇA DE RISCOS OCUPACIONAIS\n\nIsto ocorre pois não se trata da última ficha "
                    "médica."));
        }
        // Asked whenever the requested type is a dismissal, even if the record already was one.
        // The variant flag turns the question off.
        if (p.tipo == TiposFicha::kDemissional && !ctx.varianteWouB) {
            const auto sim = respostas.resposta(Questao::Demissao);
            if (!sim)
                return pergunta(Questao::Demissao, QStringLiteral("Atenção"), NovaFicha::textoDemissao(), false);
            if (!*sim)
                return recusa(QString());
        }
        // The group is looked up for the requested sector and function, and only for a client with
        // a contract when the generic ASO parameter is below 1.
        if (!ctx.clienteSemContrato && ParametrosGerais::le(c).TRABALHAR_COM_ASO_GENERICO() < 1
            && !Geral2::GrupoPCMSOEmpregado(c, k.idCliente, p.setor, p.funcao)) {
            // Below 1 the missing group is final. From 1 on the same text becomes a question and
            // the operator decides.
            if (ParametrosGerais::le(c).IGNORAR_PCMSO() < 1)
                return recusa(kPcmso);
            const auto sim = respostas.resposta(Questao::Escopo);
            if (!sim)
                return pergunta(Questao::Escopo, QStringLiteral("Atenção"),
                    kPcmso + QStringLiteral("\nContinua assim mesmo?"), true);
            if (!*sim)
                return recusa(QString());
        }
    }
    Resultado r;
    // 8. The change of function.
    if (p.tipo == TiposFicha::kMudancaRiscos) {
        // The dialog comes after the last question. Placed earlier, it would open again on each
        // repeated call. A missing callback counts as a dialog that was not confirmed.
        auto m = pedeMudanca ? pedeMudanca() : std::nullopt;
        if (!m)
            return { NovaFicha::Resultado::cancela(), std::nullopt };
        // The dialog supplies the new sector and function; the operation and the former state are
        // set here, from the type the record had when it was loaded.
        m->operacao = Geral::MudancaFuncao::Operacao::Alteracao;
        m->anteriorEraMudanca = k.tipo == TiposFicha::kMudancaRiscos;
        r.mudanca = m;
    }
    // 9, 10. The client's coordinator.
    const MedicoCoordenador::Resposta coordenador
        = MedicoCoordenador::configura(c, par.usuario.MEDICO_COORDENADOR(), k.idCliente);
    // The failed answer travels with the refusal so that the screen also gets the coordinator
    // state in this case.
    if (!coordenador.ok()) {
        Resultado x = recusa(coordenador.erro);
        x.coordenador = coordenador;
        return x;
    }
    r.coordenador = coordenador;
    // Compares names, not ids, trimmed but sensitive to case. It stands outside the occupational
    // block, so it applies to other exam types too, and an empty name is refused when the client's
    // coordinator has one.
    if (!ctx.clienteSemContrato && ctx.coordenacaoTipo == 1
        && p.medicoCoordenador.trimmed() != coordenador.nome.trimmed()) {
        Resultado x = recusa(
            QStringLiteral(
                "O médico coordenador informado não pertence a este cliente\nFavor verificar as configurações do "
                "Médico "
                "coordenador em Parâmetros do sistema e\ntambém no Cadastro de Clientes (Tipo de Cliente/Tipo de "
                "Méd.Coordenador)"),
            CampoRecusa::Medico);
        x.coordenador = coordenador;
        return x;
    }
    // Reached only when nothing refused. The result carries the coordinator and, for a change of
    // risks, the data grava needs.
    return r;
}

// Expects a request that verificaOk has passed, with the mudanca from that result. The comparison,
// the update, the dismissal mark and the change of function share one transaction, so they are
// stored together or not at all.
void grava(zk::data::Connection& c, int idEmpresa, const Carga& k, const Pedido& p,
    const std::optional<Geral::MudancaFuncao>& mudanca)
{
    zk::data::Transaction t(c);
    // Has to run before the UPDATE: afterwards the row would hold this request's own values and
    // differ from the snapshot.
    zk::data::requireUnchanged(
        c, kTabela, { { QStringLiteral("ID_FICHA"), k.idFicha } }, k.carregados, colunasGravadas());
    // When there is a change of function, its new sector and function replace those of the
    // request. Category 4 is stored as "3"; 0 or a value above 5 becomes null, as does a
    // coordinator id of 0.
    zk::data::Params v { { QStringLiteral("F"), k.idFicha }, { QStringLiteral("IGN"), p.ignorarPeriodicidade ? 1 : 0 },
        { QStringLiteral("D"), p.dataExame }, { QStringLiteral("T"), p.tipo },
        { QStringLiteral("FU"), mudanca ? mudanca->funcaoNova : p.funcao },
        { QStringLiteral("S"), mudanca ? mudanca->setorNovo : p.setor },
        { QStringLiteral("CAT"),
            p.categoria >= 1 && p.categoria <= 5 ? QVariant(QString::number(p.categoria - 1)) : QVariant() },
        { QStringLiteral("M"), p.idMedicoCoordenador > 0 ? QVariant(p.idMedicoCoordenador) : QVariant() },
        { QStringLiteral("COR"), p.cortesia ? 1 : 0 } };
    QString convenio;
    // Without an agreement name the two agreement columns are left out of the UPDATE and keep
    // their stored values. They are not cleared.
    if (!p.convenio.trimmed().isEmpty()) {
        const auto conv = Geral::RetornaCodConvenio(c, idEmpresa, p.convenio.trimmed());
        convenio = QStringLiteral(", ID_CONVENIO = :CV, NUMERO_GUIA = :G");
        // A name that is not found stores a null agreement, while the guide number is written
        // anyway.
        v.insert(QStringLiteral("CV"), conv.achou() ? conv.valor : QVariant());
        v.insert(QStringLiteral("G"), p.numeroGuia);
    }
    // %1 is empty or holds the two agreement columns. Their parameters are bound in the same
    // branch that builds the text, which keeps placeholders and values in step.
    Sql::exec(c,
        QStringLiteral("UPDATE FICHA_MEDICA SET PERIODICIDADE_IGNORAR = :IGN, DATA_EXAME = :D, TIPO_EXAME = :T, "
                       "ID_FUNCAO = :FU, ID_SETOR = :S, CATEGORIA_EXPORADICO = :CAT, "
                       "ID_MEDICO_COORDENADOR_PCMSO = :M, CORTESIA = :COR%1 WHERE ID_FICHA = :F")
            .arg(convenio),
        v);
    // The dismissal follows the employee's latest occupational record, not
    // the one re-headed; a re-headed dismissal record may take its dismissal
    // with it.
    Geral::AjustaMarcaDemissao(c, k.idCliente, k.idEmpregado, k.tipo.trimmed() == TiposFicha::kDemissional);
    // Runs after the UPDATE, on the row that already has its new header. An exception here also
    // undoes the header.
    if (mudanca)
        Geral::Processa_Mudanca_de_Funcao(c, k.idFicha, *mudanca);
    // Must stay the last step; whatever is done before it is kept only by this commit.
    t.commit();
}

} // namespace CabecalhoFicha
