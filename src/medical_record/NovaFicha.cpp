/*
 * Checks a request for a new medical record and then writes it. The checks hold no state and show
 * nothing: each run starts from the top, and a question without an answer ends the run with the
 * question itself, so the caller asks it, stores the reply in Respostas and calls again. Once
 * accepted, the same request, with a next periodic date possibly filled in by the checks, goes to
 * criaFicha. That step inserts the row, its audit entry and the readmission adjustment under one
 * transaction.
 */
#include "medical_record/NovaFicha.h"

#include "core/GeralAuditoria.h"
#include "core/GeralLookups.h"
#include "core/GeralPCMSO.h"
#include "core/GeralPrecos.h"
#include "core/ISO_8859.h"
#include "core/Sessao.h"
#include "core/TabelaParametros.h"
#include "medical_record/FichasEmpregado.h"
#include "medical_record/TiposFicha.h"
#include "platform/common/Error.h"
#include "platform/data/Sql.h"
#include "platform/data/Transaction.h"

#include <QDateTime>
#include <QSqlRecord>

#include <optional>

namespace Sql = zk::data::Sql;

namespace NovaFicha {

namespace {

QString txt(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

int num(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

Resultado recusa(const QString& texto, CampoRecusa campo = CampoRecusa::Nenhum)
{
    return Resultado::recusa(texto, campo);
}

Resultado cancela(const QString& texto = QString())
{
    return Resultado::cancela(texto);
}

Resultado pergunta(Questao q, const QString& titulo, const QString& texto, Pergunta::Icone icone, bool simPadrao)
{
    return Resultado::pede({ q, titulo, texto, icone, simPadrao });
}

} // namespace

// The company name goes in last, so a percent sign followed by a digit inside it is not taken for
// a place marker.
QString textoCnpjDeCliente(int idCliente, const QString& razaoSocial)
{
    return QStringLiteral("Existe um CNPJ no CADASTRO de CLIENTES, igual ao CLIENTE AVULSO lançado.\n\nCódigo: "
                          "%1\nRazão Social: %2\n\nTem certeza de lançar o ASO desse colaborador como "
                          "AVULSO/PARTICULAR ?")
        .arg(idCliente)
        .arg(razaoSocial);
}

QString textoMesmoExameNoDia(const QString& tipo)
{
    return QStringLiteral("Já existe exame do tipo: \"%1\" nesta data.").arg(tipo);
}

QString textoDemissao()
{
    return QStringLiteral("Você está efetuando a DEMISSÃO de um empregado.\nConfirma a operação?");
}

// For " CLIENTE AVULSO " the name is trimmed and lowered to "cliente avulso", then gives "Cliente
// Cliente avulso:". An empty name gives "Cliente :".
QString legendaClienteAvulso(const QString& nomeAvulsoParticular)
{
    const QString m = nomeAvulsoParticular.trimmed().toLower();
    return QStringLiteral("Cliente %1:").arg(m.isEmpty() ? m : m.left(1).toUpper() + m.mid(1));
}

// Looks the employee up by CODIGO alone; the client comes from the row found. A missing employee
// throws instead of returning an empty value.
Empregado empregado(zk::data::Connection& c, int idEmpregado)
{
    const auto r = Sql::rows(c,
        QStringLiteral("SELECT ID_CLIENTE, CODIGO, NOME, CODIGO_SETOR, CODIGO_FUNCAO, DATA_NASCIMENTO "
                       "FROM EMPREGADO WHERE CODIGO = :E"),
        { { QStringLiteral("E"), idEmpregado } });
    if (r.empty())
        throw zk::Error(QStringLiteral("Empregado não cadastrado."));
    const QSqlRecord& l = r.front();
    // Filled by position: the column order of the SELECT and the field order of Empregado have to
    // change together.
    return { num(l.value(0)), num(l.value(1)), txt(l.value(2)), num(l.value(3)), num(l.value(4)),
        l.value(5).isNull() ? QDate() : l.value(5).toDate() };
}

// A group found for the client, sector and function accepts at once. Without one, the
// IGNORAR_PCMSO parameter decides between a flat refusal and a question the user may answer with
// "Sim".
Resultado verificaEscopo(
    zk::data::Connection& c, const Empregado& e, bool clienteAvulso, bool varianteW, const Respostas& respostas)
{
    if (clienteAvulso || varianteW)
        return {};
    if (Geral2::GrupoPCMSOEmpregado(c, e.idCliente, e.setor, e.funcao))
        return {};
    const QString setor = Geral::RetornaDescSetor(c, e.idCliente, e.setor);
    const QString funcao = Geral::RetornaDescFuncao(c, e.idCliente, e.funcao);
    const int ignorar = ParametrosGerais::le(c).IGNORAR_PCMSO();
    if (ignorar < 1)
        return recusa(QStringLiteral("Não foi realizada a FORMATAÇÃO DO PCMSO. \nFavor configurar a formatação "
                                     "abaixo.\n\nSetor: %1\nFunção: %2")
                          .arg(setor, funcao));
    // The first run finds no answer and returns the question; the next run, with the answer
    // stored, passes this point and reaches the return below.
    const auto sim = respostas.resposta(Questao::Escopo);
    if (!sim)
        return pergunta(Questao::Escopo, QStringLiteral("Informação"),
            QStringLiteral("Não foi realizada a FORMATAÇÃO DO PCMSO\nna seguinte configuração: \nSetor: %1\nFunção: "
                           "%2\n\nDeseja continuar assim mesmo?")
                .arg(setor, funcao),
            Pergunta::Icone::Informacao, true);
    // "Não" refuses with an empty text, since the user has just made the choice and needs no
    // message.
    return *sim ? Resultado {} : recusa(QString());
}

// The order of the checks decides which message the user sees first, and a later check may count
// on an earlier one having passed. The request is taken by reference because an empty next
// periodic date is calculated and stored in it, along with its text.
Resultado verificaOk(zk::data::Connection& c, const Contexto& ctx, Pedido& p, const Respostas& respostas)
{
    const Empregado& e = ctx.empregado;
    const QString avulso = QStringLiteral("'%1'").arg(ctx.nomeClienteAvulsoParticular.trimmed());
    // 1. The one-off client of a walk-in patient.
    if (ctx.clienteSemContrato && ctx.avulsoCadastrado) {
        if (p.idClienteAvulso <= 0)
            return recusa(QStringLiteral("Cliente tipo %1não informado !!!").arg(avulso), CampoRecusa::Cliente);
        const auto a = Sql::rows(c, QStringLiteral("SELECT CNPJ_CPF FROM CLIENTE_AVULSO WHERE ID_CLIENTE = :A"),
            { { QStringLiteral("A"), p.idClienteAvulso } });
        if (a.empty())
            return recusa(
                ISO_8859::ConvStr(QStringLiteral("Cliente informado no campo %1não cadastrado !!!").arg(avulso)),
                CampoRecusa::Cliente);
        const QString cnpj = txt(a.front().value(0));
        // A one-off client without a number skips the comparison, so a blank is not matched
        // against blanks in CLIENTE.
        if (!cnpj.isEmpty()) {
            // Several active clients may share the number; the question names the one with the
            // lowest id.
            const auto ativo = Sql::rows(c,
                QStringLiteral(
                    "SELECT FIRST 1 ID_CLIENTE, RAZAO_SOCIAL FROM CLIENTE WHERE ATIVO = 'S' AND CNPJ_CPF = :N "
                    "ORDER BY ID_CLIENTE"),
                { { QStringLiteral("N"), cnpj } });
            if (!ativo.empty()) {
                const auto sim = respostas.resposta(Questao::CnpjDeCliente);
                if (!sim)
                    return pergunta(Questao::CnpjDeCliente, QStringLiteral("Cuidado"),
                        textoCnpjDeCliente(num(ativo.front().value(0)), txt(ativo.front().value(1))),
                        Pergunta::Icone::Aviso, false);
                // "Não" here is a refusal, which keeps the dialog open so that another client can
                // be chosen; at the same-day question below it cancels the whole action.
                if (!*sim)
                    return recusa(QString());
            }
        }
    }
    // 2. A coordinated client takes its configured coordinator only.
    if (!ctx.clienteSemContrato && ctx.coordenacaoTipo == 1
        && p.medicoCoordenador.trimmed() != ctx.medicoCoordenadorPadrao.trimmed())
        return recusa(QStringLiteral("Médico coordenador do PCMSO informado errado."), CampoRecusa::Medico);
    // 3.
    if (ctx.varianteJ && !ctx.supervisor && p.dataExame.isValid() && p.dataExame < ctx.dataAtual)
        return recusa(QStringLiteral("Data do Exame menor que a Data Atual"), CampoRecusa::DataExame);
    // 4. The same type on the same day (HOMOLOGAÇÃO is never asked).
    if (p.tipo != TiposFicha::kHomologacao && p.dataExame.isValid()) {
        // The cast drops any time of day from DATA_EXAME, so an exam stored at 14:30 still matches
        // the requested date.
        const int mesmo = Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM FICHA_MEDICA WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                           "AND TIPO_EXAME = :T AND CAST(DATA_EXAME AS DATE) = :D"),
            { { QStringLiteral("C"), e.idCliente }, { QStringLiteral("E"), e.codigo }, { QStringLiteral("T"), p.tipo },
                { QStringLiteral("D"), p.dataExame } })
                              .toInt();
        // A code without a known type is shown as the code itself in the question.
        const auto tipo = TiposFicha::tipoExame(p.tipo);
        if (mesmo > 0) {
            const auto sim = respostas.resposta(Questao::MesmoExameNoDia);
            if (!sim)
                return pergunta(Questao::MesmoExameNoDia, QStringLiteral("Deseja prosseguir ?"),
                    textoMesmoExameNoDia(tipo ? tipo->itemLista : p.tipo), Pergunta::Icone::Pergunta, true);
            if (!*sim)
                return cancela();
        }
    }
    // The occupational checks come in two parts with the courtesy check between them: readmission
    // and exam date before it, dismissal, next periodic date and agreement after it.
    const bool ocupacional = TiposFicha::ocupacional(p.tipo);
    // 6. Occupational exams.
    if (ocupacional) {
        // Counts dismissals later than the exam: with an exam on 10 March and a dismissal on 1 May
        // the count is 1 and the action is cancelled. An invalid date is replaced by 1 January
        // 1900, so an employee with a later dismissal on file gets the readmission message before
        // the one about the date.
        const int readmissoesDepois = Sql::value(c,
            QStringLiteral("SELECT COUNT(*) FROM EMPREGADO_READMITIDO WHERE ID_CLIENTE = :C AND ID_EMPREGADO = :E "
                           "AND DATA_DEMISSAO > :D"),
            { { QStringLiteral("C"), e.idCliente }, { QStringLiteral("E"), e.codigo },
                { QStringLiteral("D"), p.dataExame.isValid() ? p.dataExame : QDate(1900, 1, 1) } })
                                          .toInt();
        if (readmissoesDepois > 0)
            return cancela(QStringLiteral(
                "Houve uma READMISSÃO deste empregado após a data deste exame.\nModifique a Data do Exame"));
        // Past this point an occupational exam has a valid date, which the calculation and
        // comparison of the next periodic date rely on.
        if (!p.dataExame.isValid())
            return recusa(QStringLiteral("Data do Exame inválida ou inexistente"), CampoRecusa::DataExame);
    }
    // Courtesy needs its right whatever the exam type.
    if (p.cortesia && !ctx.direitoCortesia)
        return cancela(QStringLiteral("O usuário logado não possui autorização para fazer cortesia."));
    if (ocupacional) {
        // A dismissal exam asks for confirmation, except in the variant tested below, and needs no
        // next periodic date; the other occupational types go through the date checks instead.
        if (p.tipo == TiposFicha::kDemissional) {
            if (!ctx.varianteWouB) {
                const auto sim = respostas.resposta(Questao::Demissao);
                if (!sim)
                    return pergunta(Questao::Demissao, QStringLiteral("Atenção"), textoDemissao(),
                        Pergunta::Icone::Pergunta, false);
                if (!*sim)
                    return recusa(QString());
            }
        } else {
            // A date already given is kept. A calculated one stays in the request, so a rerun with
            // the same request finds it filled and skips the calculation.
            if (!p.proximoPeriodico.isValid()) {
                ProximoPeriodico::Entrada en;
                en.base = en.dataExame = p.dataExame;
                en.nascimento = e.nascimento;
                en.tipoExame = p.tipo;
                en.periodicidadeGrupo = ctx.periodicidadeGrupo;
                en.clienteSemContrato = ctx.clienteSemContrato;
                const auto r = ProximoPeriodico::calcula(ProximoPeriodico::Variante::Dialogo, en);
                p.proximoPeriodico = r.data;
                // The calculation may return no text, and then the text already in the request
                // stays.
                if (r.texto)
                    p.periodicidade = *r.texto;
            }
            // Tested again because the calculation may also end without a date.
            if (!p.proximoPeriodico.isValid())
                return recusa(
                    QStringLiteral("Data Próximo Periódico inválida ou inexistente"), CampoRecusa::ProximoPeriodico);
            // Equal dates pass: with an exam on 10 March, a next date of 10 March is accepted and
            // 9 March is refused.
            if (p.dataExame > p.proximoPeriodico)
                return recusa(
                    QStringLiteral("Data Próximo Periódico menor que Data do Exame"), CampoRecusa::ProximoPeriodico);
        }
        // Stands outside the branch above, so dismissal exams are held to it too. A missing
        // agreement cancels the action, while a missing guide number only refuses and sends the
        // focus to its field.
        if (ctx.faturamentoPorConvenio) {
            if (p.convenio.trimmed().isEmpty())
                return cancela(QStringLiteral("Nome do Convênio inexistente"));
            if (p.numeroGuia == 0)
                return recusa(
                    QStringLiteral("Faturamento por Convênio.\n\nNúmero da guia inexistente."), CampoRecusa::Guia);
        }
    }
    return {};
}

// Repeats none of the checks of verificaOk, so the request should have been accepted there first.
// A failure leaves as an exception before the commit, and the id is returned only after every
// write has gone through.
int criaFicha(
    const Sessao& s, const QString& clienteAvulso, const Contexto& ctx, const Pedido& p, const QVariantMap& colunas)
{
    zk::data::Connection& c = s.conexao();
    const Empregado& e = ctx.empregado;
    // Inside a caller's transaction its failure undoes everything anyway.
    std::optional<zk::data::Transaction> t;
    if (!c.inTransaction())
        t.emplace(c);
    // Drawn before anything else because the price routine, the row and the audit entry all need
    // it.
    const int id = static_cast<int>(Sql::nextId(c, QStringLiteral("CODIGO_FICHA_MEDICA")));
    // One reading of the clock serves the row and the audit entry, so their times agree even if
    // the writes take a while.
    const QDateTime agora = QDateTime::currentDateTime();
    QVariant convenio;
    if (ctx.faturamentoPorConvenio && !p.convenio.trimmed().isEmpty()) {
        // An agreement name that is not found leaves the column null instead of stopping the
        // creation.
        const Geral::Linha l = Geral::RetornaCodConvenio(c, s.IdEmpresaSel, p.convenio);
        if (l.achou())
            convenio = l.valor;
    }
    // The price routine reads the type's code (the same as the list position
    // for "0" to "9", and right for "A", "R" and "P").
    const double valor = Geral::Retorna_Valor_Exame_Clinico(
        s, clienteAvulso, e.idCliente, e.codigo, id, p.tipo, Geral::ModoPreco::Venda)
                             .toDouble();
    // In the request and the employee 0 stands for "not informed"; it is stored as null rather
    // than as a code.
    auto nuloSeZero = [](int v) { return v > 0 ? QVariant(v) : QVariant(); };
    const QString hora = agora.toString(QStringLiteral("hh:mm"));
    // Categories are stored counting from 0 while the list position keeps 0 for "not informed":
    // position 1 is written as "0", position 3 as "2", and position 0 as null.
    QVariantMap linha { { QStringLiteral("ID_FICHA"), id }, { QStringLiteral("ID_CLIENTE"), e.idCliente },
        { QStringLiteral("ID_EMPREGADO"), e.codigo }, { QStringLiteral("ID_SETOR"), nuloSeZero(e.setor) },
        { QStringLiteral("ID_FUNCAO"), nuloSeZero(e.funcao) }, { QStringLiteral("TIPO_EXAME"), p.tipo },
        { QStringLiteral("DATA_EXAME"), p.dataExame }, { QStringLiteral("HORA_EXAME"), hora },
        { QStringLiteral("DATA_RETORNO"), p.proximoPeriodico.isValid() ? QVariant(p.proximoPeriodico) : QVariant() },
        { QStringLiteral("CATEGORIA_EXPORADICO"),
            p.categoria > 0 ? QVariant(QString::number(p.categoria - 1)) : QVariant() },
        { QStringLiteral("ID_MEDICO_COORDENADOR_PCMSO"), nuloSeZero(p.idMedicoCoordenador) },
        { QStringLiteral("ID_RESPONSAVEL"), nuloSeZero(p.idResponsavel) },
        { QStringLiteral("ID_CLIENTE_AVULSO"), nuloSeZero(p.idClienteAvulso) },
        { QStringLiteral("ID_CONVENIO"), convenio },
        { QStringLiteral("NUMERO_GUIA"), ctx.faturamentoPorConvenio ? QVariant(p.numeroGuia) : QVariant() },
        { QStringLiteral("CORTESIA"), p.cortesia ? 1 : 0 },
        { QStringLiteral("PERIODICIDADE_IGNORAR"), p.ignorarPeriodicidade ? 1 : 0 },
        { QStringLiteral("VALOR_EXAME_CLINICO"), valor }, { QStringLiteral("SITUACAO"), QStringLiteral("X") },
        { QStringLiteral("STATUS_ATENDIDO"), QStringLiteral("N") }, { QStringLiteral("PRONTO_PARA_ATENDIMENTO"), 0 },
        { QStringLiteral("HORA_CADASTRO"), hora }, { QStringLiteral("ACESSO_DATA"), agora },
        { QStringLiteral("ACESSO_HORA"), agora.toString(QStringLiteral("hh:mm:ss")) } };
    // The caller's columns replace those of the request, except ID_FICHA: that id has already gone
    // to the price routine and is the one returned, so the row must carry it.
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        if (it.key() != QLatin1String("ID_FICHA"))
            linha.insert(it.key(), it.value());
    QStringList nomes, marcas;
    QVariantMap params;
    // Names, markers and values grow in the same pass, which keeps the nth column beside its own
    // parameter. The map runs in key order, so without extra columns ACESSO_DATA becomes :P0 and
    // ACESSO_HORA :P1.
    for (auto it = linha.cbegin(); it != linha.cend(); ++it) {
        // Column names become part of the SQL text and cannot be bound as values, so each one,
        // including those from the caller, goes through this check first.
        Sql::requireIdentifier(it.key());
        const QString m = QStringLiteral("P%1").arg(nomes.size());
        nomes << it.key();
        marcas << QLatin1Char(':') + m;
        params.insert(m, it.value());
    }
    Sql::exec(c,
        QStringLiteral("INSERT INTO FICHA_MEDICA (%1) VALUES (%2)")
            .arg(nomes.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
        params);
    // The one-off client goes along with the client id, and the audit entry uses the client data
    // returned here instead of the employee's own client id.
    const Geral::ClienteAuditoria cli = Geral::ClienteDaAuditoria(c, e.idCliente, p.idClienteAvulso);
    Geral::LancaIP(s, QStringLiteral("INC_FICHA_MEDICA"), agora, agora.toString(QStringLiteral("hh:mm:ss")), id,
        cli.dados1, e.nome, cli.idCliente, e.codigo, TiposFicha::descricaoTipo(p.tipo));
    // Called after the INSERT, on the same connection, so the new record is already in place when
    // the employee's marks are adjusted.
    FichasEmpregado::AjustaReadmitidos(c, e.idCliente, e.codigo);
    // Commits only a transaction opened here. Inside the caller's one, the row, the audit entry
    // and the adjustment stay pending until the caller commits, and the returned id is no more
    // final than that.
    if (t)
        t->commit();
    return id;
}

} // namespace NovaFicha
