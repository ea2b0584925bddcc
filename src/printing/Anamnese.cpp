/*
 * Turns medical records into anamnesis data ready to print. monta() walks the chosen employees,
 * finds each one's record with ultimaFicha(), has ImpressaoFicha::carrega() load its context and
 * passes that to impressao(), which fills the identification, sections and exam rows. Values from
 * the selection list are laid over the result afterwards, so they win over the record's own. No
 * working state outlives a call, and the connection belongs to the caller.
 */
#include "printing/Anamnese.h"
#include "core/GeralTextos.h"

#include "core/Progresso.h"
#include "core/GeralDiversos.h"
#include "core/GeralLookups.h"
#include "platform/data/Sql.h"
#include "printing/FormulariosAvulsos.h"

namespace Anamnese {

namespace Sql = zk::data::Sql;
using ImpressaoFicha::inteiro;
using ImpressaoFicha::Linha;
using ImpressaoFicha::texto;

namespace {

QString col(const Linha& l, const char* coluna)
{
    return texto(l, QString::fromLatin1(coluna));
}

// A null of whatever type becomes a plain empty QVariant, while a stored 0 is kept as a value.
QVariant numero(const Linha& l, const char* coluna)
{
    const QVariant v = l.value(QString::fromLatin1(coluna));
    return v.isNull() ? QVariant() : v;
}

// Masks only when exactly 11 digits remain after punctuation is dropped: "12345678909" and
// "123.456.789-09" both give "123.456.789-09". With 10 digits, for instance, the text comes back
// as typed, only trimmed.
QString cpfComMascara(const QString& cpf)
{
    QString d;
    for (const QChar ch : cpf)
        if (ch.isDigit())
            d += ch;
    if (d.size() != 11)
        return cpf.trimmed();
    return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9);
}

} // namespace

QString documento(const QString& rg, const QString& orgao, const QString& cpf, const QString& ctps)
{
    if (!rg.trimmed().isEmpty())
        return QStringLiteral("RG: ") + Geral::JuntaPartes(rg, { { QStringLiteral(" -"), orgao } });
    if (!cpf.trimmed().isEmpty())
        return QStringLiteral("CPF: ") + cpfComMascara(cpf);
    if (!ctps.trimmed().isEmpty())
        return QStringLiteral("CTPS: ") + ctps.trimmed();
    return {};
}

// The match is exact: a lower-case "f" gives an empty text.
QString sexo(const QString& codigo)
{
    if (codigo == QLatin1String("F"))
        return QStringLiteral("FEMININO");
    if (codigo == QLatin1String("M"))
        return QStringLiteral("MASCULINO");
    return {};
}

// Codes count from 1 and the list from 0, so "2" reads nomes.at(1), "Casado(a)". "0", "7", an
// empty code and letters all give an empty text.
QString estadoCivil(const QString& codigo)
{
    static const QStringList nomes
        = { QStringLiteral("Solteiro(a)"), QStringLiteral("Casado(a)"), QStringLiteral("Viúvo(a)"),
              QStringLiteral("Separado(a)"), QStringLiteral("Divorciado(a)"), QStringLiteral("União Estável") };
    bool ok = false;
    const int i = codigo.trimmed().toInt(&ok);
    return ok && i >= 1 && i <= nomes.size() ? nomes.at(i - 1) : QString();
}

// NULLS LAST lets an undated record win only when the employee has no dated one. The join also
// requires the employee's row to exist under the same client.
std::optional<int> ultimaFicha(zk::data::Connection& c, int idCliente, int idEmpregado)
{
    const QVariant v = Sql::value(c,
        QStringLiteral("SELECT FIRST 1 F.ID_FICHA FROM FICHA_MEDICA F JOIN EMPREGADO E ON E.ID_CLIENTE = F.ID_CLIENTE "
                       "AND E.CODIGO = F.ID_EMPREGADO WHERE F.ID_CLIENTE = :C AND F.ID_EMPREGADO = :E "
                       "ORDER BY F.DATA_EXAME DESC NULLS LAST, F.ID_FICHA DESC"),
        { { QStringLiteral("C"), idCliente }, { QStringLiteral("E"), idEmpregado } });
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

Impressao impressao(const ImpressaoFicha::Contexto& ctx, zk::data::Connection& c, const QString& nomeCli)
{
    Impressao p;
    p.idFicha = ctx.idFicha;
    p.idCliente = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE"));
    p.idEmpregado = inteiro(ctx.ficha, QStringLiteral("ID_EMPREGADO"));
    const Linha& e = ctx.empregado;
    const Linha& f = ctx.ficha;
    // A reference into p, so each assignment below fills the result directly.
    Identificacao& i = p.identificacao;
    i.nome = col(e, "NOME");
    i.nomeFuncao = col(ctx.funcao, "DESCRICAO");
    i.nomeSetor = col(ctx.setor, "DESCRICAO");
    i.nomeCli = nomeCli.isEmpty() ? col(ctx.cliente, "RAZAO_SOCIAL") : nomeCli;
    i.dataNascimento = ImpressaoFicha::data(e, QStringLiteral("DATA_NASCIMENTO"));
    i.dataExame = ImpressaoFicha::data(f, QStringLiteral("DATA_EXAME"));
    i.mae = col(e, "MAE");
    i.telefone = col(e, "TELEFONE");
    i.peso = numero(f, "ANA_PESO");
    i.altura = numero(f, "ANA_ALTURA");
    i.paX = numero(f, "ANA_PRESSAO_X");
    i.paY = numero(f, "ANA_PRESSAO_Y");
    i.fc = numero(f, "ANA_FREQUENCIA_CARDIACA");
    // Without weight and height there is no index to print (nor its class).
    if (i.peso.toDouble() > 0 && i.altura.toDouble() > 0)
        i.imc = Geral::CalculaIMC_Ficha(i.peso.toDouble(), i.altura.toDouble());
    i.natural = Geral::RetornaNomeCidade(c, inteiro(e, QStringLiteral("NATURAL_CIDADE")), col(e, "NATURAL_ESTADO"));
    const QString medico = col(ctx.examinador, "NOME");
    // This name stands for an exam without an examiner and is printed as blank.
    i.medicoExaminador = medico == QLatin1String(".NÃO ATENDIDO.") ? QString() : medico;
    i.documento = documento(col(e, "RG"), col(e, "RG_ORGAO_EXPEDIDOR"), col(e, "CPF"), col(e, "CTPS"));
    i.sexo = sexo(col(e, "SEXO"));
    i.estadoCivil = estadoCivil(col(e, "ESTADO_CIVIL"));

    const QStringList& titulos = FormulariosAvulsos::topicosAnamnese();
    // Title and text are paired by position alone: k = 0 reads FICHA_MEMO01 and k = 13 reads
    // FICHA_MEMO14, padded to two digits. Reordering the titles would put them over the wrong
    // texts.
    for (int k = 0; k < titulos.size(); ++k)
        p.secoes.push_back({ k + 1, titulos.at(k),
            f.value(QStringLiteral("FICHA_MEMO%1").arg(k + 1, 2, 10, QLatin1Char('0'))).toString() });

    for (int k = 0; k < ctx.exames.size(); ++k) {
        LinhaExame l;
        // From the eighth exam on, the untouched row is still added, so the list keeps one row per
        // exam.
        if (k < 7) {
            const ImpressaoFicha::ExameFicha& x = ctx.exames.at(k);
            l.descricao = x.descricao;
            static const QStringList comResultado
                = { QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E") };
            // Result "A" gives dataResultado and "Alterado"; an empty or unknown code gives
            // dataMarcacao and "Pendente". A new code has to be added both here and in the chain
            // below.
            l.data = comResultado.contains(x.resultado) ? x.dataResultado : x.dataMarcacao;
            l.resultado = x.resultado == QLatin1String("N") ? QStringLiteral("Normal")
                : x.resultado == QLatin1String("A")         ? QStringLiteral("Alterado")
                : x.resultado == QLatin1String("D")         ? QStringLiteral("Não Realizado")
                : x.resultado == QLatin1String("E")         ? QStringLiteral("Externo")
                                                            : QStringLiteral("Pendente");
        }
        p.exames.push_back(l);
    }
    return p;
}

Resultado monta(zk::data::Connection& c, int idEmpresa, int idUsuario,
    const QVector<SelecaoEmpregados::Empregado>& escolhidos, const zk::Progresso& progresso)
{
    Resultado r;
    progresso.mostra(QStringLiteral("Processando Anamnese..."));
    const int total = escolhidos.size();
    try {
        for (int k = 0; k < total; ++k) {
            const SelecaoEmpregados::Empregado& e = escolhidos.at(k);
            // Without a record nothing is added, but the progress below still advances.
            if (const auto ficha = ultimaFicha(c, e.idCliente, e.idEmpregado)) {
                Impressao p = impressao(ImpressaoFicha::carrega(c, *ficha, idEmpresa, idUsuario), c, e.nomeCli);
                p.identificacao.nome = e.nome;
                // Function and sector are replaced as a pair: if the list has only one of them,
                // the other is printed empty, not taken from the record.
                if (!e.nomeFuncao.isEmpty() || !e.nomeSetor.isEmpty()) {
                    p.identificacao.nomeFuncao = e.nomeFuncao;
                    p.identificacao.nomeSetor = e.nomeSetor;
                }
                r.impressoes.push_back(std::move(p));
            }
            // Counts finished employees: with three, it reports 33, 66 and 100. An empty choice
            // never enters the loop, so total is not 0 here.
            progresso.avanca((k + 1) * 100 / total);
            // A cancel during the last employee is not reported, because nothing was left out by
            // then. Printouts already built stay in the result.
            if (progresso.cancelou() && k + 1 < total) {
                r.cancelado = true;
                break;
            }
        }
    } catch (const zk::AbortoSilencioso&) {
        throw;
    } catch (...) {
        // A throw skips the termina() after the loop, so the progress is ended here before the
        // exception goes on.
        progresso.termina();
        throw;
    }
    progresso.termina();
    return r;
}

} // namespace Anamnese
