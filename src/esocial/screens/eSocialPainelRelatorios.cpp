#include "esocial/screens/eSocialPainelRelatorios.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "esocial/LeitorXML.h"
#include "esocial/screens/LeitorXML.h"
#include "esocial/screens/eSocialPainel.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>

namespace {

QAction* item(QMenu* menu, const QString& texto)
{
    for (QAction* a : menu->actions())
        if (a->text() == texto)
            return a;
    return nullptr;
}

} // namespace

void PainelRelatorios::liga(TfrmeSocial& p)
{
    const auto liga = [&p](const char* texto, void (*f)(TfrmeSocial&)) {
        if (QAction* a = item(p.pmEventos, QString::fromUtf8(texto))) {
            a->setEnabled(true);
            QObject::connect(a, &QAction::triggered, &p, [&p, f] { f(p); });
        }
    };
    liga("Visualizar XML", &PainelRelatorios::visualizaXML);
    liga("Visualiza XML de ENVIO", &PainelRelatorios::visualizaXMLEnvio);
    liga("Visualiza XML de RETORNO e possíveis SOLUÇÕES", &PainelRelatorios::visualizaXMLRetorno);
}

int PainelRelatorios::linhaAtual(TfrmeSocial& p)
{
    if (p.pcEventos->currentIndex() < 0 || p.pcEventos->currentIndex() > 3)
        return -1;
    const eSocial::Evento e = p.eventoAtual();
    const int l = p.grade(e)->currentIndex().row();
    return l >= 0 && l < int(p.linhas(e).size()) ? l : -1;
}

void PainelRelatorios::abreLeitor(TfrmeSocial& p, const QString& xml, bool ajuda)
{
    TfrmLeitorXML leitor(p.m_dm.dbTolvane(), &p);
    leitor.ArqXML = xml;
    leitor.MostrarPAjuda = ajuda;
    leitor.EventoErros = eSocial::eventoErrosComuns(p.eventoAtual());
    if (leitor.prepara())
        leitor.exec();
}

void PainelRelatorios::visualizaXML(TfrmeSocial& p)
{
    const int l = linhaAtual(p);
    if (l >= 0)
        abreDoEvento(p, l, QStringLiteral("ARQUIVO_XML_GERADO"), QStringLiteral("Arquivo XML não gerado."), false);
}

// The sent or returned XML as the row holds it now; an empty one has
// nothing to read.
void PainelRelatorios::abreDoEvento(TfrmeSocial& p, int l, const QString& coluna, const QString& vazio, bool ajuda)
{
    const eSocial::Evento e = p.eventoAtual();
    const int id = p.linhas(e)[std::size_t(l)].value(eSocial::chaveEvento(e)).toInt();
    QString xml;
    if (!Dialogos::protege([&] { xml = eSocial::xmlDoEvento(p.m_dm.dbTolvane(), e, id, coluna).trimmed(); }))
        return;
    if (xml.isEmpty()) {
        Dialogos::erro(vazio);
        return;
    }
    abreLeitor(p, xml, ajuda);
}

void PainelRelatorios::visualizaXMLEnvio(TfrmeSocial& p)
{
    const int l = linhaAtual(p);
    if (l >= 0)
        abreDoEvento(
            p, l, QStringLiteral("MENSAGERIA_XML_ENVIO"), QStringLiteral("Arquivo XML de envio não gravado."), false);
}

void PainelRelatorios::visualizaXMLRetorno(TfrmeSocial& p)
{
    const int l = linhaAtual(p);
    if (l >= 0)
        abreDoEvento(p, l, QStringLiteral("MENSAGERIA_XML_RETORNO"),
            QStringLiteral("Arquivo XML de retorno não gravado."), true);
}
