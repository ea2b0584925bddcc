/*
 * Answers the report names of the attendance protocol and of the health plan from a record's print
 * context. acrescentaVariaveisProtocolo puts one rule per name into the caller's table; there the
 * item number is a constant and the line price is the first exam's, and numeraItens and
 * precoDaLinha wrap a resolver to answer those two names by request or by row. Prices travel as
 * whole cents and are divided by 100 only in the answer. lePrecosProtocolo fills them, so it has
 * to run before a price rule is asked or the hash is copied into precoDaLinha.
 */
#include "printing/VariaveisProtocolo.h"

#include "core/GeralDocumentos.h"
#include "core/GeralPrecos.h"

#include <memory>

namespace ImpressaoFicha {

namespace {

using Resposta = std::optional<QVariant>;

Resposta txt(const QString& s)
{
    return QVariant(s);
}

QString col(const Linha& l, const char* coluna)
{
    return texto(l, QString::fromLatin1(coluna));
}

// The examiner chosen on the record, active and found by the name the
// editor shows; nobody else signs in their place.
Resposta medicoExaminador(const Contexto& c)
{
    // A parameter above zero blanks the line with empty text, not nullopt, so the name still
    // counts as answered.
    if (inteiro(c.parametrosGerais, QStringLiteral("ASO_NAO_MOSTRAR_MEDICO_EXAMIN")) > 0)
        return txt(QString());
    const Linha& m = c.examinador;
    const QString nome = col(m, "NOME");
    // With no name in the editor the context's examiner is taken as is; a different name, compared
    // without case, blanks the line.
    const QString escolhido = c.editor.medicoAtual.trimmed();
    if (nome.isEmpty() || inteiro(m, QStringLiteral("INATIVO")) == 1
        || (!escolhido.isEmpty() && escolhido.compare(nome, Qt::CaseInsensitive) != 0))
        return txt(QString());
    // The council registration, or the CRM column where it is not filled.
    const QString registro = col(m, "RESPREG_NROC");
    QString s = nome + QStringLiteral(" CRM:") + (registro.isEmpty() ? col(m, "CRM") : registro);
    const QString fone = col(m, "TELEFONE");
    // The phone takes a second line: name "X", registration "123" and phone "555" give "X
    // CRM:123", a carriage return and "FONE:555".
    if (!fone.isEmpty())
        s += QLatin1Char('\r') + QStringLiteral("FONE:") + fone;
    return txt(s);
}

} // namespace

QString cnpjConvenio(const QString& cnpjCpf)
{
    const QString s = Geral::NormalizaCNPJ(cnpjCpf);
    // The length is taken after NormalizaCNPJ, so the normalized text picks the mask, not the text
    // as stored.
    return s.size() == 11 ? Geral::formataCPF(s) : Geral::formatacnpj(s);
}

void acrescentaVariaveisProtocolo(QHash<QString, RegraProtocolo>& m)
{
    // A name the table answers already keeps its rule.
    const auto add = [&m](const char* nome, RegraProtocolo r) {
        if (!m.contains(QString::fromLatin1(nome)))
            m.insert(QString::fromLatin1(nome), std::move(r));
    };
    add("MedicoExaminador", medicoExaminador);
    add("Atendente", [](const Contexto& c) { return txt(c.atendente); });
    // The first line's number; a printout counts on through numeraItens.
    add("Item", [](const Contexto&) { return Resposta(QVariant(1)); });
    add("Valor_Exame", [](const Contexto& c) { return Resposta(QVariant(c.centavosExameClinico / 100.0)); });
    // Without a band's row: the first exam's; a printout asks by row through precoDaLinha.
    add("Valor_Exame_Protocolo", [](const Contexto& c) {
        // A code without a price reads as 0 from the hash, so an unpriced exam and an empty exam
        // list both answer 0; 1250 cents answer 12.5.
        const qint64 v = c.exames.isEmpty() ? 0 : c.centavosExames.value(c.exames.first().codigo);
        return Resposta(QVariant(v / 100.0));
    });
    add("Cliente_Endereco_Bairro", [](const Contexto& c) {
        return txt(col(c.convenio, "ENDERECO") + QLatin1Char('-') + col(c.convenio, "BAIRRO"));
    });
    add("NumeroGuia", [](const Contexto& c) {
        const QVariant v = c.ficha.value(QStringLiteral("NUMERO_GUIA"));
        // A null guide number prints blank; converted to a number it would print 0.
        return v.isNull() ? txt(QString()) : Resposta(QVariant(v.toLongLong()));
    });
    add("NomeConvenio", [](const Contexto& c) { return txt(col(c.convenio, "RAZAO_SOCIAL")); });
    add("CNPJ_CONVENIO", [](const Contexto& c) { return txt(cnpjConvenio(col(c.convenio, "CNPJ_CPF"))); });
}

ResolvedorVariaveis numeraItens(ResolvedorVariaveis base)
{
    // Held by shared pointer because copying a std::function copies what it captured: all copies
    // of one resolver go on with the same count.
    auto contador = std::make_shared<int>(0);
    return [base = std::move(base), contador](const QString& nome) -> std::optional<QVariant> {
        // Caught before `base` is asked, so the table's constant 1 is not reached through this
        // resolver.
        if (nome == QLatin1String("Item"))
            return QVariant(++*contador);
        return base ? base(nome) : std::nullopt;
    };
}

ResolvedorVariaveis precoDaLinha(
    ResolvedorVariaveis base, QHash<QString, qint64> centavos, std::function<QString()> codigoAtual)
{
    // The prices are captured by value: a later lePrecosProtocolo does not change a resolver
    // already built.
    return [base = std::move(base), centavos = std::move(centavos), codigoAtual = std::move(codigoAtual)](
               const QString& nome) -> std::optional<QVariant> {
        // Without a `codigoAtual` function the name falls through to `base`, whose table rule
        // gives the first exam's price.
        if (nome == QLatin1String("Valor_Exame_Protocolo") && codigoAtual)
            return QVariant(centavos.value(codigoAtual()) / 100.0);
        return base ? base(nome) : std::nullopt;
    };
}

void lePrecosProtocolo(const Sessao& s, const QString& clienteAvulso, Contexto& ctx)
{
    const int idCliente = inteiro(ctx.ficha, QStringLiteral("ID_CLIENTE"));
    const int idEmpregado = inteiro(ctx.ficha, QStringLiteral("ID_EMPREGADO"));
    ctx.centavosExameClinico = Geral::Retorna_Valor_Exame_Clinico(s, clienteAvulso, idCliente, idEmpregado, ctx.idFicha,
        texto(ctx.ficha, QStringLiteral("TIPO_EXAME")), Geral::ModoPreco::Venda, QStringLiteral("FICHA_MEDICA"))
                                   .centavos();
    // Emptied first so that no price from an earlier read stays behind; a code listed twice ends
    // as one entry.
    ctx.centavosExames.clear();
    for (const ExameFicha& e : ctx.exames)
        ctx.centavosExames.insert(e.codigo,
            Geral::Retorna_Valor_Exame_Complementar(s, clienteAvulso, idEmpregado, idCliente, ctx.idFicha, e.codigo)
                .centavos());
}

} // namespace ImpressaoFicha
