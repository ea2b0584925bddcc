#include "printing/VariaveisProtocolo.h"

#include "core/GeralDocumentos.h"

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
    if (inteiro(c.parametrosGerais, QStringLiteral("ASO_NAO_MOSTRAR_MEDICO_EXAMIN")) > 0)
        return txt(QString());
    const Linha& m = c.examinador;
    const QString nome = col(m, "NOME");
    const QString escolhido = c.editor.medicoAtual.trimmed();
    if (nome.isEmpty() || inteiro(m, QStringLiteral("INATIVO")) == 1
        || (!escolhido.isEmpty() && escolhido.compare(nome, Qt::CaseInsensitive) != 0))
        return txt(QString());
    // The council registration, or the CRM column where it is not filled.
    const QString registro = col(m, "RESPREG_NROC");
    QString s = nome + QStringLiteral(" CRM:") + (registro.isEmpty() ? col(m, "CRM") : registro);
    const QString fone = col(m, "TELEFONE");
    if (!fone.isEmpty())
        s += QLatin1Char('\r') + QStringLiteral("FONE:") + fone;
    return txt(s);
}

} // namespace

QString cnpjConvenio(const QString& cnpjCpf)
{
    const QString s = Geral::NormalizaCNPJ(cnpjCpf);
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
    // The first line's number; a printout counts on through numeraItens.
    add("Item", [](const Contexto&) { return Resposta(QVariant(1)); });
    add("Cliente_Endereco_Bairro", [](const Contexto& c) {
        return txt(col(c.convenio, "ENDERECO") + QLatin1Char('-') + col(c.convenio, "BAIRRO"));
    });
    add("NumeroGuia", [](const Contexto& c) {
        const QVariant v = c.ficha.value(QStringLiteral("NUMERO_GUIA"));
        return v.isNull() ? txt(QString()) : Resposta(QVariant(v.toLongLong()));
    });
    add("NomeConvenio", [](const Contexto& c) { return txt(col(c.convenio, "RAZAO_SOCIAL")); });
    add("CNPJ_CONVENIO", [](const Contexto& c) { return txt(cnpjConvenio(col(c.convenio, "CNPJ_CPF"))); });
}

ResolvedorVariaveis numeraItens(ResolvedorVariaveis base)
{
    auto contador = std::make_shared<int>(0);
    return [base = std::move(base), contador](const QString& nome) -> std::optional<QVariant> {
        if (nome == QLatin1String("Item"))
            return QVariant(++*contador);
        return base ? base(nome) : std::nullopt;
    };
}

} // namespace ImpressaoFicha
