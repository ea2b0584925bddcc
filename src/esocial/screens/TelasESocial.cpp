#include "esocial/screens/TelasESocial.h"

#include "core/screens/Alerta.h"
#include "core/screens/Telas.h"
#include "esocial/ServicosESocial.h"
#include "esocial/screens/eSocialMens.h"

#include <QApplication>

void registraTelasESocial()
{
    Telas::registra(QStringLiteral("TfrmeSocialMens"),
        [](QWidget* parent) -> QWidget* { return new TfrmeSocialMens(parent, QString(), QString()); });
    Geral::instalaApresentadorAlertaeSocial([](const QString& titulo, const QString& mensagem) {
        Telas::Abertura a;
        a.prepara = [&](QWidget* w) {
            if (auto* f = qobject_cast<TfrmeSocialMens*>(w)) {
                f->Parametro1 = titulo;
                f->Parametro2 = mensagem;
            }
        };
        Telas::abre(QStringLiteral("TfrmeSocialMens"), QApplication::activeWindow(), a);
        return false;
    });
    eSocial::registraServicos();
}
